/*
 * Makes tweens for the UI. The anchored moves look up the object's `UiRect` once, then read and
 * write it through a pair of lambdas; the others animate a component's field directly.
 */
#include "engine/ui/ui_tweens.h"

namespace hall::tween {

// The object is dereferenced at once, not when the tween first runs, so it must not be null here.
Tween AnchoredTo(Ref<Object> object, Vec2 position, float seconds) {
    const Ref<UiRect> rect = RectOf(*object);
    return To(
        object, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); },
        position, seconds);
}

Tween AnchoredX(Ref<Object> object, float x, float seconds) {
    const Ref<UiRect> rect = RectOf(*object);
    return To(
        object, [rect] { return rect->AnchoredPosition().x; }, [rect](float at) { rect->SetAnchoredX(at); }, x,
        seconds);
}

Tween AnchoredY(Ref<Object> object, float y, float seconds) {
    const Ref<UiRect> rect = RectOf(*object);
    return To(
        object, [rect] { return rect->AnchoredPosition().y; }, [rect](float at) { rect->SetAnchoredY(at); }, y,
        seconds);
}

Tween Fill(UiImage& image, float amount, float seconds) { return Field(image, image.fillAmount, amount, seconds); }
Tween Fade(UiOpacity& group, float opacity, float seconds) { return Field(group, group.opacity, opacity, seconds); }

}  // namespace hall::tween
