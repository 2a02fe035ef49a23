/*
 * Moves a component through its life and calls the hooks that each change makes due. Settle works
 * out whether it should be running, and SetRunning acts only when that differs from before. End is
 * final: its flag makes Settle, StartRoutine and RemoveNow return at once.
 */
#include "engine/scene/component.h"

#include "engine/core/fault.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace hall {
namespace {

// Both parameters are taken by value, since the coroutine's frame must keep the call after
// CallLater has returned.
Routine CallAfter(float seconds, Action<> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Object& Component::Child(std::string_view path) const { return object_->Child(path); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (awake_) Settle();
}

void Component::Remove() { Service<Scene>().doomedComponents_.emplace_back(this); }

void Component::RemoveNow() {
    if (ending_) return;
    End();
    Retire();
    std::erase(object_->components_, this);
}

void Component::StartRoutine(Routine routine) {
    if (ending_ || !object_->IsActive()) return;
    hasRoutines_ = true;
    Service<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines_, false)) Service<Routines>().Stop(*this);
}

void Component::CallLater(std::string name, float seconds, Action<> call) {
    Service<Routines>().Start(*this, CallAfter(seconds, std::move(call)), std::move(name));
}

void Component::CancelCall(std::string_view name) { Service<Routines>().Stop(*this, name); }

void Component::Settle() {
    if (ending_) return;
    if (!object_->IsActive()) {
        StopRoutines();
    } else if (!std::exchange(awake_, true)) {
        // The flag is already set here, so a Wake that calls SetEnabled settles again without
        // waking twice.
        Guarded([this] { Wake(); });
    }
    // Asked again, since waking may have hidden or destroyed the object.
    SetRunning(!ending_ && enabled_ && object_->IsActive());
}

void Component::SetRunning(bool running) {
    if (std::exchange(running_, running) == running) return;
    if (running) {
        Guarded([this] { OnEnabled(); });
    } else {
        Guarded([this] { OnDisabled(); });
        Guarded([this] { stopped(); });
    }
}

void Component::End() {
    // Set before the hooks run, so that an OnDisabled which enables the component again can't
    // restart it.
    if (std::exchange(ending_, true)) return;
    SetRunning(false);
    if (awake_) Guarded([this] { OnDestroyed(); });
    Service<Scene>().hasRemains_ = true;
}

}  // namespace hall
