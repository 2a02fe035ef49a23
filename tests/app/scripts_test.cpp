// ./run and ./test where they can't install what is missing.

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "support/scratch_folder.h"

namespace hall {
namespace {

/// Runs a command with only these tools, and gives what it printed and its exit status.
std::pair<std::string, int> RunWithTools(const std::string& command, const ScratchFolder& tools) {
    FILE* pipe = popen(("PATH=" + tools.Path() + " " + command + " 2>&1").c_str(), "r");
    std::string output;
    std::array<char, 256> chunk{};
    while (const size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), read);
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(Scripts, SayInOneLineWhatToDoWhenTheUserCantInstallPackages) {
    // Not root, with apt but none of the packages, and without sudo.
    const ScratchFolder tools;
    for (const char* tool : {"bash", "env", "grep", "sort", "comm", "sed", "dirname", "readlink", "basename"}) {
        for (const char* folder : {"/usr/bin/", "/bin/"}) {
            if (!std::filesystem::exists(folder + std::string(tool))) continue;
            std::filesystem::create_symlink(folder + std::string(tool), tools / tool);
            break;
        }
    }
    tools.Write("id", "#!/bin/sh\necho 1000\n");
    tools.Write("dpkg-query", "#!/bin/sh\n");
    tools.Write("apt-get", "#!/bin/sh\necho apt-get ran\n");
    for (const char* fake : {"id", "dpkg-query", "apt-get"}) {
        std::filesystem::permissions(tools / fake, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
    for (const char* script : {"run", "test"}) {
        const auto [output, status] = RunWithTools(std::string("bash ") + TASTEHALL_SOURCE_DIR + "/" + script, tools);
        EXPECT_EQ(status, 1) << script;
        EXPECT_THAT(output, testing::MatchesRegex("[^\n]*root[^\n]*sudo[^\n]*\n"));
        EXPECT_THAT(output, testing::HasSubstr("packages.txt"));
    }
}

}  // namespace
}  // namespace hall
