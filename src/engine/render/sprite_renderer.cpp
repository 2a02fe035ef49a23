/*
 * Draws a sprite at its object's place, either at its natural size or stretched to a given one.
 * Area and Flip feed both the bounds and the drawing, so the two agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/object.h"

namespace hall {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(Area()); }

Rect SpriteRenderer::WorldBounds() const { return Self().ToWorld().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    // The flip applies first, in the object's own space, so the sprite mirrors about its pivot.
    const Affine toWorld = Self().ToWorld() * Flip();
    if (size == Vec2{}) {
        list.AddSprite(*sprite, toWorld, color);
    } else {
        list.AddSliced(*sprite, toWorld, Area(), 1 / kPixelsPerUnit, color);
    }
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return {};
    // A size of 4 by 2 with a central pivot spans -2, -1 to 2, 1.
    return size == Vec2{} ? sprite->Bounds() : Rect::Between(-size * sprite->pivot, size - size * sprite->pivot);
}

Affine SpriteRenderer::Flip() const { return Affine::Of({}, 0, {flipX ? -1.0F : 1.0F, flipY ? -1.0F : 1.0F}); }

}  // namespace hall
