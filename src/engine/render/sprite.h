#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hall {

struct FieldSource;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The edges of a sliced picture that keep their size when it is stretched, in pixels.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A named part of a texture. It was drawn on a canvas, of which only the inked part is stored; its size and pivot are
/// those of the whole canvas.
struct Sprite {
    std::string name;
    TexturePtr texture;
    PixelRect source;        ///< the ink's place in the texture; empty for a blank sprite
    Vec2 size;               ///< of the canvas, in pixels
    Vec2 trim;               ///< from the canvas's top left to the ink's top left, in pixels, y down
    Vec2 pivot{0.5F, 0.5F};  ///< in fractions of the canvas from its bottom left
    Border border;
    bool opaque = false;  ///< every pixel of the ink is solid, so it can be drawn without blending
    /// Parts of the ink, from its top left, that do not overlap and in which every pixel is solid, as are those round
    /// it: filtering finds nothing but solid texels there.
    std::vector<PixelRect> solid;
    std::vector<PixelRect> inked;  ///< the parts of the ink, from its top left, that hold all of it; none for the whole

    /// A sprite of a whole texture, named like it. None for no texture.
    static SpritePtr FromTexture(TexturePtr texture, Vec2 pivot = {0.5F, 0.5F});

    /// The canvas round the pivot, in world units.
    Rect Bounds() const;
    /// The ink round the pivot, in world units.
    Rect InkBounds() const;

    /// The ink in pixels from the bottom left of the canvas.
    Rect InkOnCanvas() const;
    /// A part of the ink, given from the ink's top left, in pixels from the bottom left of the canvas.
    Rect OnCanvas(PixelRect partOfInk) const;

    /// The pixels that fill `InkBounds`.
    Image ReadInk() const;
    /// The whole canvas as a texture of its own.
    TexturePtr ToTexture() const;
};

/// Where templates find their sprites. A service, filled in by whoever loads the atlases.
struct SpriteLookup {
    /// Gives none for an unknown name.
    std::function<SpritePtr(const std::string& name)> find;
};

/// A sprite's name; "" for none.
void ReadField(const FieldSource& source, SpritePtr& sprite);
/// The name of the sprite whose canvas becomes the texture.
void ReadField(const FieldSource& source, TexturePtr& texture);

}  // namespace hall
