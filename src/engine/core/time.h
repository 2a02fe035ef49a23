#pragma once

#include <cstdint>

#include "engine/core/services.h"

namespace hall {

/// The run's time. Only the run advances it, once a frame.
struct Time {
    /// Seconds that this frame stands for. A long stall counts as a short frame.
    float delta = 0;
    /// Seconds of game time: the sum of all deltas.
    double now = 0;
    /// Seconds since start-up, stalls included.
    double real = 0;
    /// Frames begun so far.
    int64_t frame = 0;
};

/// Sums of sixtieths miss round numbers by a hair. A wait that is this close to its end is over.
constexpr double kTimeTolerance = 1e-5;

inline float FrameTime() { return Service<Time>().delta; }

/// For something done again and again: adds this frame to `timer`, unless that has reached `interval`. Then it is due,
/// and the timer starts anew.
inline bool TickOver(float& timer, float interval) {
    const bool isDue = timer >= interval;
    timer = isDue ? 0 : timer + FrameTime();
    return isDue;
}

}  // namespace hall
