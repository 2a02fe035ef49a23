/*
 * Watches for presses and releases and raises events when they fall on its own object. `Update`
 * remembers the press in `down_` and `downTime_`, and measures the release against them.
 * `IsUnderPointer` is asked again at the release, since the pointer may have moved off.
 */
#include "kit/touch/sprite_touch.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "kit/touch/input_util.h"

namespace hall {

void SpriteTouch::Describe(Schema<SpriteTouch>& schema) {
    schema.Field("upDownMaxDeltaTime", &SpriteTouch::upDownMaxDeltaTime)
        .Field("layerMask", &SpriteTouch::layerMask)
        .Field("checkOnUGUI", &SpriteTouch::checkOnUGUI)
        .Field("onDown", &SpriteTouch::onDown)
        .Field("onClick", &SpriteTouch::onClick)
        .Field("onUp", &SpriteTouch::onUp);
}

void SpriteTouch::Update() {
    const Input& input = Service<Input>();
    if (!input.Pressed() && !input.Released()) return;
    const auto* collider = Self().TryGet<Collider>();
    if (!collider || !collider->IsEnabled()) return;

    const double now = Service<Time>().real;
    if (input.Pressed() && !(checkOnUGUI && InputUtil::CheckMouseOnUI()) && IsUnderPointer()) {
        down_ = true;
        downTime_ = now;
        onDown();
    }
    // A press and a release in the same frame are both handled, as this is no `else`. After a
    // release that comes too late, `down_` stays set, but the time only grows, so nothing is
    // raised until a new press restarts it.
    if (down_ && input.Released() && now - downTime_ < upDownMaxDeltaTime - kTimeTolerance) {
        // Leaving the game releases the pointer too, but nobody meant that as a tap.
        if (input.HasFocus() && IsUnderPointer()) onClick();
        down_ = false;
        onUp();
    }
}

bool SpriteTouch::IsUnderPointer() const {
    const Collider* top = physics::TopAt(ScreenToWorld(Service<Input>().Position()), layerMask);
    return top && &top->Self() == &Self();
}

}  // namespace hall
