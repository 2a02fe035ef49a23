/*
 * Moves a press depth between 0 and 1 each frame and turns it into a scaling about the rectangle's
 * centre.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"

namespace hall {
namespace {

constexpr float kSecondsDown = 0.04F;
constexpr float kSecondsUp = 0.12F;

}  // namespace

void Pressable::Describe(Schema<Pressable>& schema) {
    schema.Field("interactable", &Pressable::interactable)
        .Field("hitPadding", &Pressable::hitPadding)
        .Field("pressedScale", &Pressable::pressedScale)
        .Field("dipsParent", &Pressable::dipsParent);
}

Affine Pressable::Dip(const UiRect& rect) const {
    if (depth_ == 0) return {};
    const float scale = Lerp(1.0F, pressedScale, depth_);
    // The shift keeps the centre still: at scale 0.9 a centre at x = 10 lands on 10 * 0.1 + 10 *
    // 0.9 = 10.
    return Affine::Of(rect.WorldArea().Centre() * (1 - scale), 0, {scale, scale});
}

void Pressable::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) Clicked();
}

void Pressable::Update() {
    depth_ = std::clamp(depth_ + FrameTime() / (held_ ? kSecondsDown : -kSecondsUp), 0.0F, 1.0F);
}

// Without this, a button disabled while held would come back still pressed.
void Pressable::OnDisabled() {
    held_ = false;
    depth_ = 0;
}

}  // namespace hall
