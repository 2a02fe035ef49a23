// The ways in which a dragged piece goes back.

#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_tweens.h"
#include "kit/drag/drag_base.h"

namespace hall {

// The reshaping tweens are killed first, because `LetGo` may have just started them and they would
// pull against the way back.
void DragBase::BackPosition(DragBackEffect effect) {
    OnBackStarted();
    KillReshaping();
    Object& target = Target();
    const auto jumpHome = [&](Vec2 scale) {
        Lower();
        target.SetPosition(home_.position);
        target.SetLocalRotation(home_.rotation);
        target.SetLocalScale(scale);
    };

    switch (effect) {
        case DragBackEffect::None:
        case DragBackEffect::Immediately: jumpHome(home_.scale); break;
        case DragBackEffect::TweenPosition:
            // After a release the piece is still lifted, and `Arrive` lowers it, so it travels in
            // front of its neighbours.
            Lock();
            tween::Rotate(target, home_.rotation, backDuring).Eased(tweenEase);
            tween::Scale(target, home_.scale, backDuring).Eased(tweenEase);
            tween::Move(target, home_.position, backDuring).Eased(tweenEase).Then(this, &DragBase::Arrive);
            break;
        case DragBackEffect::TweenScale:
            Lock();
            // Already home and lowered, it grows there from nothing; the `Lower` in `Arrive` then
            // does nothing.
            jumpHome({0, 0});
            tween::Scale(target, home_.scale, backDuring).Eased(tweenEase).Then(this, &DragBase::Arrive);
            break;
        case DragBackEffect::ScaleDestroy:
            Lock();
            tween::Scale(target, 0, backDuring).Eased(tweenEase).Then(this, &DragBase::Vanish);
            break;
        case DragBackEffect::FadeOutDestroy:
            Lock();
            tween::Fade(target.GetOrAdd<UiOpacity>(), 0, backDuring).Eased(tweenEase).Then(this, &DragBase::Vanish);
            break;
        // No tween runs here, so `OnBackEnded` isn't called.
        case DragBackEffect::Destroy: target.Destroy(); break;
    }
}

// Keeps the piece from being grabbed while a tween moves it. `Arrive` undoes both settings;
// `Vanish` needn't, since the target is destroyed.
void DragBase::Lock() {
    SetEnabled(false);
    canDrag_ = false;
}

void DragBase::Arrive() {
    SetEnabled(true);
    canDrag_ = true;
    Lower();
    OnBackEnded();
}

void DragBase::Vanish() {
    Target().Destroy();
    OnBackEnded();
}

}  // namespace hall
