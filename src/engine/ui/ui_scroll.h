#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace hall {

/// Lets a finger push a large content about inside a viewport. A flick glides on, and the content stretches past its
/// ends and springs back. Give the viewport a `UiClip`, and the object a `UiImage` to catch presses between items.
class UiScroll : public Component, public DragListener {
public:
    static void Describe(Schema<UiScroll>& schema);

    /// Unless set: the child "Viewport", or else this object.
    Ref<Object> viewport;
    /// Unless set: the viewport's child "Content". It must be a child of the viewport.
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = false;
    /// Content that needs no scrolling stays in the viewport's middle. Otherwise it rests on its pivot's side.
    bool centreShortContent = false;

    /// Canvas units a second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { dragging_ = false; }

protected:
    void Wake() override;
    void LateUpdate() override;
    void OnDisabled() override;

private:
    using Axis = float Vec2::*;

    /// The content's local positions along one axis at which no gap shows.
    struct Range {
        float min;
        float max;
        /// It is short, and may not leave the middle.
        bool pinned;

        float Excess(float position) const { return position - std::clamp(position, min, max); }
    };

    std::vector<Axis> Axes() const;
    Range RangeAlong(Axis axis) const;
    Vec2 InViewport(Vec2 screenPosition) const;
    float Glide(Axis axis, float position, float seconds);

    bool dragging_ = false;
    /// From the finger to where the content would be if it had no ends.
    Vec2 grip_;
    Vec2 lastPosition_;
    Vec2 velocity_;
};

}  // namespace hall
