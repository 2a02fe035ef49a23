/*
 * Spends each frame's time on the running tweens. The driver hands it to each timeline, which
 * first uses up its delay and then plays loop after loop with what is left. Passing the remainder
 * on keeps loops from drifting with the frame rate. An end is only marked by a flag, and the
 * driver drops finished timelines once all have been stepped.
 */
#include "engine/motion/timeline.h"

#include <utility>

#include "engine/core/fault.h"

namespace hall {

std::optional<double> Timeline::Advance(double seconds) {
    if (waited_ < delay) {
        waited_ += seconds;
        if (waited_ < delay) return std::nullopt;
        // Only the time past the delay plays: with a delay of 0.5, 0.4 waited and a step of 0.2,
        // that is 0.1.
        seconds = waited_ - delay;
    }
    while (const std::optional<double> left = AdvanceLoop(seconds, yoyo && loopsDone_ % 2 == 1)) {
        if (IsOver()) break;
        if (++loopsDone_ >= loops && loops != kForever) {
            ended = true;
            done();
            return left;
        }
        RewindLoop();
        // Endless loops of no length would never give the frame back.
        if (loops == kForever && *left >= seconds) break;
        seconds = *left;
    }
    return std::nullopt;
}

void Timeline::Rewind() {
    ended = false;
    waited_ = 0;
    loopsDone_ = 0;
    RewindLoop();
}

void TweenDriver::Step(float seconds) {
    // A completion may append to the vector, so the count is fixed first and elements are reached
    // by index, which survives a reallocation.
    for (size_t i = 0, count = timelines_.size(); i < count; ++i) {
        Timeline& timeline = *timelines_[i];
        if (timeline.IsOver() || timeline.paused || timeline.nested) continue;
        // Stays true if an exception cuts the lambda short, and the timeline is then ended so that
        // it can't fail again every frame.
        bool failed = true;
        Guarded([&] {
            timeline.Advance(seconds);
            failed = false;
        });
        if (failed) timeline.ended = true;
    }
    std::erase_if(timelines_, [](const auto& timeline) { return timeline->IsOver() || timeline->nested; });
}

void TweenDriver::Kill(const Tracked* target) {
    for (const auto& timeline : timelines_) {
        if (timeline->target == target) timeline->ended = true;
    }
}

bool TweenDriver::IsMoving(const Tracked* target) const {
    return std::ranges::any_of(timelines_, [target](const auto& timeline) {
        return timeline->target == target && !timeline->IsOver() && !timeline->paused;
    });
}

}  // namespace hall
