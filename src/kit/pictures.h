#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/resources/resoureces_searcher.h"

namespace hall {

/// The sprite whose name these pieces spell: Art("cake_cup", 3, "_x").
template <class... Parts>
SpritePtr Art(const Parts&... name) {
    return ResourecesSearcher::Instance().GetSprite(Text(name...));
}

inline SpriteRenderer& PictureOf(const Object& object) { return object.Get<SpriteRenderer>(); }

/// Makes the object show that sprite: SetPicture(Child("cup"), "cake_cup", 3).
template <class... Parts>
void SetPicture(const Object& object, const Parts&... name) {
    PictureOf(object).sprite = Art(name...);
}

}  // namespace hall
