#include "engine/ui/ui_scroll.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace hall {
namespace {

/// A glide loses speed by a factor of e in this many seconds.
constexpr float kGlideSeconds = 0.45F;
constexpr float kSlowestGlide = 5;
constexpr float kFastestGlide = 5000;
/// A flick's speed is the finger's over about this many seconds.
constexpr float kFlickSeconds = 0.06F;
/// How briskly the ends spring back, in radians a second.
constexpr float kSpring = 16;
/// The content can be pulled no further past an end than this.
constexpr float kLongestStretch = 240;
constexpr float kCloseEnough = 0.25F;

/// How far the content goes past its end when the finger has gone `pull` past it, and the reverse.
float Stretch(float pull) { return pull * kLongestStretch / (std::abs(pull) + kLongestStretch); }
float PullFor(float stretch) { return stretch * kLongestStretch / std::max(kLongestStretch - std::abs(stretch), 1.0F); }

}  // namespace

void UiScroll::Describe(Schema<UiScroll>& schema) {
    schema.Field("viewport", &UiScroll::viewport)
        .Field("content", &UiScroll::content)
        .Field("horizontal", &UiScroll::horizontal)
        .Field("vertical", &UiScroll::vertical)
        .Field("centreShortContent", &UiScroll::centreShortContent);
}

void UiScroll::Wake() {
    if (!viewport) viewport = Self().Find("Viewport");
    if (!viewport) viewport = Self();
    if (!content) content = viewport->Find("Content");
}

void UiScroll::OnDisabled() {
    dragging_ = false;
    StopMovement();
}

void UiScroll::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    lastPosition_ = content->LocalPosition();
    grip_ = lastPosition_ - InViewport(event.pressPosition);
    for (const Axis axis : Axes()) {
        const float stretch = RangeAlong(axis).Excess(lastPosition_.*axis);
        grip_.*axis += PullFor(stretch) - stretch;
    }
}

void UiScroll::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Vec2 wanted = InViewport(event.position) + grip_;
    Vec2 position = content->LocalPosition();
    for (const Axis axis : Axes()) {
        const Range range = RangeAlong(axis);
        const float pull = range.Excess(wanted.*axis);
        position.*axis = wanted.*axis - pull + (range.pinned ? 0 : Stretch(pull));
    }
    content->SetLocalPosition(position);
}

void UiScroll::LateUpdate() {
    const float seconds = FrameTime();
    if (!content || seconds <= 0) return;
    Vec2 position = content->LocalPosition();
    if (dragging_) {
        const Vec2 speed = (position - std::exchange(lastPosition_, position)) / seconds;
        velocity_ = Lerp(speed, velocity_, std::exp(-seconds / kFlickSeconds));
        return;
    }
    for (const Axis axis : Axes()) position.*axis = Glide(axis, position.*axis, seconds);
    content->SetLocalPosition(position);
}

float UiScroll::Glide(Axis axis, float position, float seconds) {
    const Range range = RangeAlong(axis);
    float& speed = velocity_.*axis;
    const float stretch = range.Excess(position);
    if (range.pinned || (std::abs(stretch) < kCloseEnough && std::abs(speed) < kSlowestGlide)) {
        speed = 0;
        return position - stretch;
    }
    if (stretch == 0) {
        speed = std::clamp(speed, -kFastestGlide, kFastestGlide) * std::exp(-seconds / kGlideSeconds);
        return position + speed * seconds;
    }
    // A critically damped spring, solved exactly, so that a long frame can't make it overshoot.
    const float decay = std::exp(-kSpring * seconds);
    const float drift = (speed + kSpring * stretch) * seconds;
    speed = (speed - kSpring * drift) * decay;
    return position - stretch + (stretch + drift) * decay;
}

std::vector<UiScroll::Axis> UiScroll::Axes() const {
    std::vector<Axis> axes;
    if (horizontal) axes.push_back(&Vec2::x);
    if (vertical) axes.push_back(&Vec2::y);
    return axes;
}

UiScroll::Range UiScroll::RangeAlong(Axis axis) const {
    const Rect window = RectOf(*viewport).Area();
    const UiRect& rect = RectOf(*content);
    const float start = window.Min().*axis - (rect.Area().Min() * content->LocalScale()).*axis;
    const float spare = window.Size().*axis - (rect.Size() * content->LocalScale()).*axis;
    if (spare < 0) return {start + spare, start, false};
    const float rest = start + spare * (centreShortContent ? 0.5F : rect.Pivot().*axis);
    return {rest, rest, centreShortContent};
}

Vec2 UiScroll::InViewport(Vec2 screenPosition) const {
    return viewport->ToWorld().Inverse().Point(ScreenToWorld(screenPosition));
}

}  // namespace hall
