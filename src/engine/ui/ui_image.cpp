/*
 * Draws a sprite or a plain colour in the rectangle that the canvas passes in, after taking off
 * the inset and, if asked, fitting the sprite's proportions. The type then picks the draw list
 * call.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/draw_list.h"

namespace hall {

void UiImage::Describe(Schema<UiImage>& schema) {
    schema.Inherit<UiGraphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("type", &UiImage::type)
        .Field("keepAspect", &UiImage::keepAspect)
        .Field("inset", &UiImage::inset)
        .Field("fillAmount", &UiImage::fillAmount);
}

void UiImage::Draw(DrawList& list, const Affine& toWorld, Rect area, float opacity) {
    const Color tint = color.WithAlpha(color.a * opacity);
    Vec2 size = area.Size() - Vec2{inset, inset} * 2;
    if (tint.a <= 0 || size.x <= 0 || size.y <= 0) return;
    // The smaller ratio makes both sides fit: a sprite of 100 by 50 in a space of 200 by 200
    // becomes 200 by 100, centred.
    if (sprite && keepAspect) size = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
    area = Rect::Around(area.Centre(), size);

    if (type == ImageType::Solid) {
        list.AddQuad(nullptr, {}, toWorld, area, tint, material.get());
    } else if (!sprite) {
        return;
    } else if (type == ImageType::Simple) {
        list.AddStretched(*sprite, toWorld, area, tint, material.get());
    } else if (type == ImageType::Sliced) {
        list.AddSliced(*sprite, toWorld, area, /*unitsPerPixel=*/1, tint, material.get());
    } else if (fillAmount > 0) {
        // Sprite and area are cut by the same share, so a bar at 0.5 shows the left half of its
        // picture unsquashed.
        list.AddPart(*sprite, FilledPart(Rect::Between({}, sprite->size)), toWorld, FilledPart(area), tint,
                     material.get());
    }
}

// Caps only the upper end; `Draw` has already ruled out amounts of 0 and less.
Rect UiImage::FilledPart(Rect whole) const {
    return {whole.x, whole.y, whole.width * std::min(fillAmount, 1.0F), whole.height};
}

}  // namespace hall
