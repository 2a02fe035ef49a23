#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/ui_image.h"

namespace hall::tween {

// These belong to the object, like its other moves.

Tween AnchoredTo(Ref<Object> object, Vec2 position, float seconds);
Tween AnchoredX(Ref<Object> object, float x, float seconds);
Tween AnchoredY(Ref<Object> object, float y, float seconds);

// These belong to the component, as do `Tint` and `Fade` of a picture or a text.

Tween Fill(UiImage& image, float amount, float seconds);
Tween Fade(UiOpacity& group, float opacity, float seconds);

}  // namespace hall::tween
