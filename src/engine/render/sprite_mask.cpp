/*
 * Lets scene data set a mask's sprite and its range of orders by name.
 */
#include "engine/render/sprite_mask.h"

#include "engine/scene/schema.h"

namespace hall {

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::sprite)
        .Field("fromOrder", &SpriteMask::fromOrder)
        .Field("toOrder", &SpriteMask::toOrder);
}

}  // namespace hall
