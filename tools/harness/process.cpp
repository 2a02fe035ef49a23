/*
 * Starts a program with its output and errors joined in one pipe, and keeps the reading end as a
 * stream. Waiting first reads that stream to its end and only then reaps the child, since a child
 * facing a full pipe would never finish. The id is zero after that, so that no signal goes to a
 * process number that may be in use again.
 */
#include "harness/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/core/fault.h"

namespace hall {
namespace {

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : changes) {
        // "A=1" and "A" both give the prefix "A=". What is already set under it goes first, so a
        // name never appears twice, and only the form with a value is put back.
        const std::string prefix = Split(change, '=').front() + '=';
        std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
        if (change.starts_with(prefix)) variables.push_back(change);
    }
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    // The extra element stays null and ends the list for posix_spawn. The others point into
    // `strings`, which must outlive them.
    std::vector<char*> pointers(strings.size() + 1);
    std::ranges::transform(strings, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments,
                 const std::vector<std::string>& environment) {
    const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    arguments.insert(arguments.begin(), path);
    std::vector<std::string> variables = ChangedEnvironment(environment);

    int ends[2];
    // Neither end passes to the child by itself; its two streams are duplicates, which don't
    // inherit the close-on-exec flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw Fault("No pipe for ", path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error =
        posix_spawn(&id_, path.c_str(), &actions, nullptr, Pointers(arguments).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the reader would never see the end of the output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw Fault(path, " can't be started");
    }
    output_ = fdopen(ends[0], "r");
}

Process::~Process() {
    if (id_ != 0) {
        Signal(SIGKILL);
        Wait();
    }
    std::fclose(output_);
}

std::optional<std::string> Process::AwaitLine(std::string_view text) {
    for (char line[4096]; std::fgets(line, sizeof line, output_);) {
        if (lines.emplace_back(Trim(line)).find(text) != std::string::npos) return lines.back();
    }
    return std::nullopt;
}

void Process::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

int Process::Wait() {
    while (AwaitLine("")) continue;
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hall
