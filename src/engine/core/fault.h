#pragma once

#include <stdexcept>

#include "engine/core/log.h"

namespace hall {

/// Broken content, or the use of something that is gone. It ends the callback in which it is thrown, not the game.
class Fault : public std::runtime_error {
public:
    template <class... Parts>
    explicit Fault(const Parts&... parts) : std::runtime_error(Text(parts...)) {}
};

/// Runs a piece of game code. What it throws is logged as an error, and the frame goes on. True when nothing was.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log(LogLevel::Error, error.what());
        return false;
    }
}

}  // namespace hall
