#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace hall {

/// What stands behind a `Tween` handle: the delay, the loops and the end of something that takes time.
class Timeline {
public:
    explicit Timeline(Ref<Tracked> target) : target(target) {}
    virtual ~Timeline() = default;

    /// Lets time pass. When that completes the timeline, the answer is the time left over.
    std::optional<double> Advance(double seconds);
    void Rewind();
    bool IsOver() const { return ended || !target; }

    Ref<Tracked> target;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    Action<> done;
    bool paused = false;
    bool ended = false;
    /// A sequence advances it, and the driver no longer does.
    bool nested = false;

protected:
    /// As `Advance`, for one loop.
    virtual std::optional<double> AdvanceLoop(double seconds, bool backwards) = 0;
    virtual void RewindLoop() = 0;

private:
    double waited_ = 0;
    int loopsDone_ = 0;
};

/// The run's tweens.
class TweenDriver {
public:
    void Add(std::shared_ptr<Timeline> timeline) { timelines_.push_back(std::move(timeline)); }
    /// Advances them in the order they were made. Those that a completion makes wait for the next step.
    void Step(float seconds);
    void Kill(const Tracked* target);
    bool IsMoving(const Tracked* target) const;

private:
    std::vector<std::shared_ptr<Timeline>> timelines_;
};

}  // namespace hall
