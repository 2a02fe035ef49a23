#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace hall {

/// One of the programs in the build folder, running. Its output and its errors are read as one.
class Process {
public:
    /// `environment` holds "NAME=value" to set a variable for it, or "NAME" to take one away.
    Process(const std::string& program, std::vector<std::string> arguments,
            const std::vector<std::string>& environment);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Kills it, if it is still running.
    ~Process();

    /// Reads on to the first line that contains the text. None when the output ends first.
    std::optional<std::string> AwaitLine(std::string_view text);
    void Signal(int signal) const;
    /// Waits for its end, and gives its exit status; -1 when a signal ended it.
    int Wait();

    /// All that has been read so far.
    std::vector<std::string> lines;

private:
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

/// The environment for a program that is to need neither a display nor a sound device.
inline const std::vector<std::string> kHeadless{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

}  // namespace hall
