// ./run and ./test where they can't install what is missing, or can't build.

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "engine/core/text.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A copy of the scripts with a list of packages of its own, run with only a few tools, some of them fakes: not root,
/// apt with g++ installed and cmake taken out, no sudo, and cmake and ninja that only say that they ran.
class Scripts : public testing::Test {
protected:
    // The scripts must skip the comments and the blank line in packages.txt. Going by the fake
    // dpkg-query, g++ is installed, cmake is taken out and libfruit-dev is not listed at all,
    // which leaves cmake and libfruit-dev to install.
    Scripts() {
        for (const char* file : {"run", "test", "scripts/setup.sh"}) {
            std::filesystem::create_directories(std::filesystem::path(project / file).parent_path());
            std::filesystem::copy_file(std::string(TASTEHALL_SOURCE_DIR) + "/" + file, project / file);
        }
        project.Write("packages.txt", "# Building\ng++\ncmake\n\n# The game\nlibfruit-dev\n");
        for (const char* tool :
             {"bash", "env", "grep", "sort", "comm", "sed", "dirname", "readlink", "basename", "find"}) {
            // The first folder that has the tool wins. Where both have it, a second link of the
            // same name would make create_symlink throw, hence the break.
            for (const char* folder : {"/usr/bin/", "/bin/"}) {
                if (!std::filesystem::exists(folder + std::string(tool))) continue;
                std::filesystem::create_symlink(folder + std::string(tool), tools / tool);
                break;
            }
        }
        // One above the real user, so that the scripts see neither root, even when the tests run
        // as root (0 becomes 1), nor the owner of the files written here.
        BeUser(getuid() + 1);
        Fake("dpkg-query", "printf 'installed g++\\ndeinstall cmake\\n'");
        for (const char* tool : {"apt-get", "cmake", "ninja"}) Fake(tool, std::string("echo ") + tool + " ran");
    }

    // The fake names /bin/sh by its full path, so it starts whatever PATH holds. Tests call this
    // again with the same tool to change how it behaves.
    void Fake(const std::string& tool, const std::string& script) const {
        tools.Write(tool, "#!/bin/sh\n" + script + "\n");
        std::filesystem::permissions(tools / tool, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    void BeUser(uid_t uid) const {
        Fake("id", "case $1 in -un) echo newbie ;; *) echo " + std::to_string(uid) + " ;; esac");
    }

    /// What the script printed, and its exit status.
    std::pair<std::string, int> Run(const std::string& script) const {
        // PATH is replaced and not extended, so a real sudo or cmake stays out of reach. Errors
        // are folded into the output because popen reads just one stream.
        FILE* pipe = popen(("PATH=" + tools.Path() + " bash " + (project / script) + " 2>&1").c_str(), "r");
        std::string output;
        std::array<char, 256> chunk{};
        while (const size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), read);
        // Waits for the script to end. One killed by a signal has no exit status and gives -1,
        // which no test expects.
        const int status = pclose(pipe);
        return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    ScratchFolder project;
    ScratchFolder tools;
};

TEST_F(Scripts, NameWhatIsMissingAndTheOneCommandForRootWhenTheUserCantInstall) {
    // The case without sudo comes first, as a fake stays in the tools folder once written. The
    // refusing one fails on -v but would run any other command, so a script that went on
    // regardless would be given away by the word "ran".
    const std::pair<const char*, const char*> sudos[] = {
        {"none", nullptr},
        {"refusing", "[ \"$1\" = -v ] && echo 'newbie may not run sudo' >&2 && exit 1\nexec \"$@\""},
    };
    for (const auto& [kind, sudo] : sudos) {
        if (sudo) Fake("sudo", sudo);
        for (const std::string script : {"run", "test"}) {
            SCOPED_TRACE(script + " with sudo " + kind);
            const auto [output, status] = Run(script);
            EXPECT_EQ(status, 1);
            EXPECT_THAT(output,
                        testing::EndsWith(Text("./", script, " needs these Debian packages: cmake libfruit-dev\n",
                                               "As root, run:  apt-get update && apt-get install "
                                               "--no-install-recommends cmake libfruit-dev\n",
                                               "Then run ./", script, " again as yourself.\n")));
            EXPECT_THAT(output, Not(HasSubstr("ran")));
        }
    }

    // Where sudo lets the user, it installs them, and the build goes on.
    Fake("sudo", "[ \"$1\" = -v ] && exit 0\nexec \"$@\"");
    const auto [output, status] = Run("test");
    EXPECT_THAT(output, testing::StartsWith("Installing: cmake libfruit-dev\napt-get ran\napt-get ran\ncmake ran\n"));
    EXPECT_THAT(output, HasSubstr("ninja ran\n"));
}

TEST_F(Scripts, SayInOneLineHowToMendABuildFolderWithAnotherUsersFiles) {
    Fake("dpkg-query", "printf 'installed g++\\ninstalled cmake\\ninstalled libfruit-dev\\n'");
    // The file belongs to the user who runs the tests while id reports another, so it looks
    // foreign without any need for root.
    project.Write("build/build.ninja", "");
    for (const std::string script : {"run", "test"}) {
        SCOPED_TRACE(script);
        const auto [output, status] = Run(script);
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output,
                    testing::MatchesRegex(Text("build/ holds files of another user, such as build[^\n]*\\. ",
                                               "As root, run:  chown -R newbie: ", project.Path(), "/build\n")));
    }

    // Now id agrees with the owner. With build.ninja in place, ninja runs with no cmake before it.
    BeUser(getuid());
    EXPECT_THAT(Run("test").first, testing::StartsWith("ninja ran\n"));
}

}  // namespace
}  // namespace hall
