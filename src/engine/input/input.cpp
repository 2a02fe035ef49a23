/*
 * Turns queued device events into the state of one frame. The Queue methods just append; `Step`
 * clears the marks of the last frame and then applies events in order until `MustWait` holds one
 * back. `pointers_` tracks each pointer that is down, while `leader_` is a separate copy of the
 * one that the game reads as "the pointer".
 */
#include "engine/input/input.h"

namespace hall {

void Input::QueuePress(Vec2 position, PointerId id) { queue_.push_back({Kind::Press, id, position}); }
void Input::QueueMove(Vec2 position, PointerId id) { queue_.push_back({Kind::Move, id, position}); }
void Input::QueueRelease(Vec2 position, PointerId id) { queue_.push_back({Kind::Release, id, position}); }
void Input::QueueFocus(bool focused) {
    queue_.push_back({focused ? Kind::FocusGained : Kind::FocusLost, kMousePointer, {}});
}

void Input::Step() {
    std::erase_if(reservedBy_, [](const Ref<Tracked>& owner) { return !owner; });
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.released; });
    for (Pointer& pointer : pointers_) pointer.pressed = false;
    focusChanged_ = false;
    // Id and position survive, so `Position` still answers after a release; the marks of press,
    // release and cancelling are reset.
    leader_ = {.id = leader_.id, .position = leader_.position};

    while (!queue_.empty() && !MustWait(queue_.front())) {
        const Queued event = queue_.front();
        queue_.pop_front();
        Apply(event);
    }
}

int Input::TouchCount() const {
    return static_cast<int>(std::ranges::count_if(pointers_, [](const Pointer& p) { return p.id != kMousePointer; }));
}

Pointer* Input::Find(PointerId id) {
    const auto found = std::ranges::find(pointers_, id, &Pointer::id);
    return found == pointers_.end() ? nullptr : &*found;
}

// A press, a release or a change of focus has its frame to itself, so that the game sees each, and where it happened.
bool Input::MustWait(const Queued& event) {
    if (focusChanged_) return true;
    // Losing focus releases every pointer, and one pressed in this frame would then carry both
    // marks at once.
    if (event.kind == Kind::FocusLost) return std::ranges::any_of(pointers_, &Pointer::pressed);
    if (event.kind == Kind::FocusGained) return false;
    // A new press now would overwrite `leader_` and hide its release. Releases of other fingers
    // may still pass.
    if (leader_.released && event.kind != Kind::Release) return true;
    const Pointer* pointer = Find(event.id);
    // With a press and its release both queued, the first `Step` takes the press and stops here;
    // the second clears `pressed` and takes the release.
    return pointer && (pointer->pressed || pointer->released);
}

void Input::Apply(const Queued& event) {
    if (event.kind == Kind::FocusGained || event.kind == Kind::FocusLost) {
        SetFocus(event.kind == Kind::FocusGained);
        return;
    }
    Pointer* pointer = Find(event.id);
    if (!pointer && event.kind == Kind::Press) {
        pointer = &pointers_.emplace_back(Pointer{.id = event.id, .position = event.position, .pressed = true});
        if (!leading_ && reservedBy_.empty()) {
            leader_ = *pointer;
            leading_ = true;
        }
    }
    const bool hovering = !leading_ && !leader_.released && event.id == kMousePointer;
    if (hovering || (leading_ && leader_.id == event.id)) leader_.position = event.position;
    // A move or release of a pointer that is not down ends here, such as the real release that
    // follows one forced by a loss of focus.
    if (!pointer) return;
    pointer->position = event.position;
    if (event.kind == Kind::Release) Release(*pointer);
}

void Input::Release(Pointer& pointer) {
    pointer.released = true;
    if (!leading_ || leader_.id != pointer.id) return;
    leader_ = pointer;
    // Fingers still down do not take over; the lead stays open until a new press.
    leading_ = false;
}

void Input::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusChanged_ = true;
    for (Pointer& pointer : pointers_) {
        if (focused || pointer.released) continue;
        // Must be set before `Release`, which copies the pointer into `leader_`.
        pointer.cancelled = true;
        Release(pointer);
    }
}

}  // namespace hall
