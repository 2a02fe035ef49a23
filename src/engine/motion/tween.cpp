/*
 * Implements the tween handles and the two timelines behind them: one glides a single value, the
 * other runs steps in turn. `Launch` gives a new timeline to the `TweenDriver`, which keeps it
 * alive, while the handle holds only a weak pointer and reaches it through `Live`. A step added to
 * a sequence changes hands, and from then on the sequence advances it. Waits and calls are glides
 * too, ones that set nothing.
 */
#include "engine/motion/tween.h"

#include "engine/core/time.h"
#include "engine/motion/timeline.h"

namespace hall {
namespace {

/// One value on its way.
class Glide : public Timeline {
public:
    Glide(Ref<Tracked> target, float seconds, std::function<tween::Blend()> begin)
        : Timeline(target), duration_(std::max(seconds, 0.0F)), begin_(std::move(begin)) {}

private:
    std::optional<double> AdvanceLoop(double seconds, bool backwards) override {
        // Made once and kept through loops and restarts, so each loop starts from the value read
        // first, not from where the last one ended.
        if (!blend_) blend_ = begin_();
        elapsed_ += seconds;
        // The tolerance lets a glide that is short only by rounding finish now. A duration of 0
        // completes without reaching the division. With 0.45 of 0.5 seconds gone, a step of 0.1
        // completes the glide and hands back 0.05.
        const bool complete = elapsed_ >= duration_ - kTimeTolerance;
        const float time = complete ? 1 : static_cast<float>(elapsed_ / duration_);
        // Mirroring the time, not the result, makes the way back retrace the same curve.
        blend_(Evaluate(ease, backwards ? 1 - time : time));
        if (!complete) return std::nullopt;
        return std::max(elapsed_ - duration_, 0.0);
    }

    void RewindLoop() override { elapsed_ = 0; }

    double duration_;
    double elapsed_ = 0;
    std::function<tween::Blend()> begin_;
    tween::Blend blend_;
};

/// The steps of a sequence.
class Chain : public Timeline {
public:
    using Timeline::Timeline;

    void Append(std::shared_ptr<Timeline> step) {
        // The driver now skips the step and drops its share of it after its next round, so the
        // sequence must hold its own.
        step->nested = true;
        steps_.push_back(std::move(step));
    }

private:
    std::optional<double> AdvanceLoop(double seconds, bool /*backwards*/) override {
        while (next_ < steps_.size()) {
            // A step's call may kill, pause or restart this very sequence.
            if (IsOver() || paused) return std::nullopt;
            const size_t index = next_;
            if (!steps_[index]->IsOver()) {
                const std::optional<double> left = steps_[index]->Advance(seconds);
                // A step's call that restarts the sequence has cleared `ended` and set `next_` to
                // 0. Returning here keeps the assignment below from overwriting that.
                if (!left || !steps_[index]->ended) return std::nullopt;
                seconds = *left;
            }
            next_ = index + 1;
        }
        return seconds;
    }

    void RewindLoop() override {
        next_ = 0;
        for (const auto& step : steps_) step->Rewind();
    }

    std::vector<std::shared_ptr<Timeline>> steps_;
    size_t next_ = 0;
};

Tween Launch(const std::shared_ptr<Timeline>& timeline) {
    Service<TweenDriver>().Add(timeline);
    return Tween(timeline);
}

}  // namespace

// A finished timeline can exist until the driver clears it out, so a successful lock alone doesn't
// mean it is live.
std::shared_ptr<Timeline> Tween::Live() const {
    auto timeline = timeline_.lock();
    return timeline && !timeline->IsOver() ? timeline : nullptr;
}

Tween Tween::Eased(Ease ease) const {
    if (auto timeline = Live()) timeline->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (auto timeline = Live()) timeline->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count) const {
    if (auto timeline = Live()) timeline->loops = count;
    return *this;
}

Tween Tween::Yoyo(int count) const {
    if (auto timeline = Live()) timeline->yoyo = true;
    return Loops(count);
}

Tween Tween::Then(Action<> done) const {
    if (auto timeline = Live()) timeline->done = std::move(done);
    return *this;
}

Tween Tween::Pause() const {
    if (auto timeline = Live()) timeline->paused = true;
    return *this;
}

void Tween::Play() const {
    if (auto timeline = Live()) timeline->paused = false;
}

void Tween::Restart() const {
    if (auto timeline = Live()) timeline->Rewind();
    Play();
}

void Tween::Kill() const {
    if (auto timeline = Live()) timeline->ended = true;
}

bool Tween::IsAlive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const { return IsAlive() && !Live()->paused; }

// Without steps it completes as soon as the driver advances it, and later additions are ignored,
// so fill it right away.
Sequence::Sequence(Ref<Tracked> owner) : Tween(Launch(std::make_shared<Chain>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The cast holds because a `Sequence` is built around a `Chain` and nothing else.
    if (auto chain = Live(), step = tween.Live(); chain && step) static_cast<Chain&>(*chain).Append(std::move(step));
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    const auto chain = Live();
    return chain ? Append(tween::Wait(chain->target, seconds)) : *this;
}

Sequence Sequence::Call(Action<> action) const {
    const auto chain = Live();
    // A wait of 0 completes in the step that reaches it and passes the time on in full, so a call
    // costs the sequence no time.
    return chain ? Append(tween::Wait(chain->target, 0).Then(std::move(action))) : *this;
}

namespace tween {

Tween Start(Ref<Tracked> target, float seconds, std::function<Blend()> begin) {
    return Launch(std::make_shared<Glide>(target, seconds, std::move(begin)));
}

Tween Value(Ref<Tracked> target, float from, float to, float seconds, std::function<void(float)> set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, seconds);
}

Tween Wait(Ref<Tracked> target, float seconds) {
    return Value(target, 0, 1, seconds, [](float) {});
}

void Kill(Ref<Tracked> target) { Service<TweenDriver>().Kill(target.Get()); }

bool IsMoving(Ref<Tracked> target) { return Service<TweenDriver>().IsMoving(target.Get()); }

}  // namespace tween
}  // namespace hall
