#pragma once

#include "engine/render/drawable.h"

namespace hall {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    SpritePtr sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// When set, the size in world units to which the sprite is stretched. Its border keeps its own size.
    Vec2 size;

    /// The sprite's whole canvas, in the object's own space and in the world. Without one, just the object's place.
    Rect LocalBounds() const;
    Rect WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    Rect Area() const;
    Affine Flip() const;
};

}  // namespace hall
