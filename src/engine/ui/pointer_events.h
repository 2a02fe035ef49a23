#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace hall {

/// One finger, or the mouse, during one press. Positions are screen positions.
struct PointerEvent {
    PointerId id = kMousePointer;
    Vec2 position;
    Vec2 pressPosition;
    /// The game lost the focus: the press is over, but nobody lifted a finger.
    bool cancelled = false;
};

/// A component that hears presses on its object, and on children that don't listen themselves.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`: at the release, or sooner when the press turns into a scroll of something else.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the release was on it too.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressListener() = default;
};

/// A component that hears drags which begin on its object, or on children that don't listen themselves.
class DragListener {
public:
    /// The press that may become a drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    /// The first movement. `OnDrag` follows in the same frame.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// After the `OnPointerUp` of the release.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};

/// Hands each press to the topmost thing on the canvas, from where it rises to the nearest listeners. A listener serves
/// one finger at a time, and hears nothing while it is disabled or hidden.
///
/// Fingers lifted in the same frame make only one click: what the first closes or leaves is still there until the frame
/// ends, and its other buttons must not answer any more.
class PointerRouter {
public:
    /// The run calls it once a frame, after the input.
    void Step();

    /// Whether this pointer's press of this frame landed on the canvas, even if what it hit has gone since.
    bool WasPressedOnCanvas(PointerId id) const;

private:
    struct Press {
        PointerEvent event;
        Ref<Component> pressed;
        Ref<Component> dragged;
        bool dragging = false;
    };

    void Begin(const Pointer& pointer);
    static void Move(Press& press, Vec2 position);
    void End(const Press& press);

    std::vector<Press> presses_;
    std::vector<PointerId> landed_;
    bool hasClicked_ = false;
};

}  // namespace hall
