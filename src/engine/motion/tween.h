#pragma once

#include <functional>
#include <memory>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"

namespace hall {

class Object;
class Timeline;

/// As a number of loops: without end.
constexpr int kForever = -1;

/// A handle of a change over time, made by the functions of `tween::`. The tween runs whether or not the handle is
/// kept, also while its target is hidden, until it completes, is killed or loses its target. After that, as for a
/// default handle, every call does nothing.
///
///     tween::MoveY(cake, 2, 0.5F).Eased(Ease::Linear).Then(this, &cupcakeC::Arrived);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// Out-quad unless said otherwise.
    Tween Eased(Ease ease) const;
    /// Waits first. The start value is read when the wait is over.
    Tween Delayed(float seconds) const;
    /// Runs `count` times, each from the start.
    Tween Loops(int count = kForever) const;
    /// Runs `count` times, there and back in turn: 2 ends where it began.
    Tween Yoyo(int count = kForever) const;
    /// Called once, after the last loop; never for a tween that was killed.
    Tween Then(Action<> done) const;
    template <class Owner, class Call>
    Tween Then(Owner* owner, Call call) const {
        return Then(Action<>(owner, std::move(call)));
    }

    Tween Pause() const;
    /// Goes on from where it was paused.
    void Play() const;
    /// Plays from the beginning, with the start value that it read the first time.
    void Restart() const;
    /// Leaves the value as it is now.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;

protected:
    /// Null once the tween is over.
    std::shared_ptr<Timeline> Live() const;

private:
    friend class Sequence;

    std::weak_ptr<Timeline> timeline_;
};

/// Waits, calls and tweens, one after the other. It can be delayed, looped (not yoyoed), paused and killed as a whole.
///
///     seq = Sequence(this).Wait(0.02F).Call(this, &UI_demandscene::CountUp).Loops();
class Sequence : public Tween {
public:
    /// An empty sequence that starts at once and dies with `owner`, which is also its target for `tween::Kill`.
    explicit Sequence(Ref<Tracked> owner);

    Sequence Wait(float seconds) const;
    /// Takes over a tween that was just made.
    Sequence Append(const Tween& tween) const;
    Sequence Call(Action<> action) const;
    template <class Owner, class Method>
    Sequence Call(Owner* owner, Method method) const {
        return Call(Action<>(owner, std::move(method)));
    }
};

namespace tween {

/// Sets a value from the eased progress of a tween, which goes from 0 to 1.
using Blend = std::function<void(float)>;

/// The tween that all others are made of. `begin` is called when it starts to move.
Tween Start(Ref<Tracked> target, float seconds, std::function<Blend()> begin);

/// Takes any value from what `get` reads at the start to `to`.
template <class T, class Get, class Set>
Tween To(Ref<Tracked> target, Get get, Set set, T to, float seconds) {
    return Start(target, seconds, [=]() -> Blend {
        return [set, to, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

/// Takes a field of `target` to a value: tween::Field(*bar, bar->fill, 1.0F, 2).
template <class T>
Tween Field(Ref<Tracked> target, T& field, std::type_identity_t<T> to, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// In the world.
Tween Move(Ref<Object> object, Vec2 to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);

// Within the parent.
Tween LocalMove(Ref<Object> object, Vec2 to, float seconds);
Tween LocalMoveX(Ref<Object> object, float to, float seconds);
Tween LocalMoveY(Ref<Object> object, float to, float seconds);
Tween Scale(Ref<Object> object, Vec2 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
Tween ScaleY(Ref<Object> object, float to, float seconds);
/// Through the plain difference of the two angles, so 0 to 360 is a full turn.
Tween Rotate(Ref<Object> object, float degrees, float seconds);

/// For any component that has a `color`.
template <class Colored>
Tween Tint(Colored& picture, Color to, float seconds) {
    return Field(picture, picture.color, to, seconds);
}
template <class Colored>
Tween Fade(Colored& picture, float alpha, float seconds) {
    return Field(picture, picture.color.a, alpha, seconds);
}

/// Hands `set` the numbers between two.
Tween Value(Ref<Tracked> target, float from, float to, float seconds, std::function<void(float)> set);

/// Changes nothing, and completes after a while.
Tween Wait(Ref<Tracked> target, float seconds);

/// Kills every tween of the target. Moves, turns and scalings belong to the object; fades and tints to its renderer.
void Kill(Ref<Tracked> target);
bool IsMoving(Ref<Tracked> target);

}  // namespace tween
}  // namespace hall
