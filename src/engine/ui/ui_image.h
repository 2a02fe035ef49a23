#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace hall {

enum class ImageType {
    Simple,  ///< the sprite, stretched over the rectangle
    Sliced,  ///< the same, but the sprite's border keeps its size
    Filled,  ///< as much of it, from the left, as `fillAmount` says
    Solid,   ///< no sprite: the rectangle in plain `color`
};
constexpr const char* EnumNames(ImageType) { return "Simple Sliced Filled Solid"; }

/// A picture on the canvas. With no sprite it shows nothing, but still takes the pointer.
class UiImage : public UiGraphic {
public:
    static void Describe(Schema<UiImage>& schema);

    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    /// Fits the sprite into the rectangle without stretching it.
    bool keepAspect = false;
    /// The picture keeps this far from the rectangle's edges.
    float inset = 0;
    float fillAmount = 1;
    /// None is the plain sprite shader.
    MaterialPtr material;

    Vec2 NativeSize() override { return sprite ? sprite->size : Vec2{}; }
    void Draw(DrawList& list, const Affine& toWorld, Rect area, float opacity) override;

private:
    Rect FilledPart(Rect whole) const;
};

}  // namespace hall
