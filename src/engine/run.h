#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/services.h"

namespace hall {

/// The length of a frame at full speed. Several rules of the game count frames, so it never runs faster.
constexpr float kFrameSeconds = 1.0F / 60;

/// How the game ends itself: once the status is set, the main loop stops after that frame. A service.
struct ExitRequest {
    std::optional<int> status;
};

/// One run of the game, from start-up to exit: it owns every single instance, and knows the order of a frame.
/// Whoever makes it provides the back ends (`Services::Provide`) before the first step.
class Run {
public:
    explicit Run(uint64_t seed);
    ~Run();

    /// One frame, without its drawing. `elapsed` is the real time since the last one.
    void Step(float elapsed);
    /// Draws the frame. False when there was nothing new to draw.
    bool Draw();

private:
    Services services_;
};

}  // namespace hall
