/*
 * Works out where a sprite's canvas and ink lie, reads their pixels, and loads sprites and
 * textures from fields by name. Stored offsets run down from the canvas's top left, while the
 * rectangles returned run up from its bottom left or from the pivot. InkOnCanvas makes that turn
 * for InkBounds and OnCanvas.
 */
#include "engine/render/sprite.h"

#include "engine/core/fault.h"
#include "engine/core/services.h"
#include "engine/scene/field.h"

namespace hall {

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    sprite->source = {0, 0, texture->Width(), texture->Height()};
    sprite->size = texture->Size();
    sprite->pivot = pivot;
    // The texture is moved last, since the lines above still read from it.
    sprite->texture = std::move(texture);
    return sprite;
}

Rect Sprite::Bounds() const {
    return Rect::Between(-size * pivot / kPixelsPerUnit, (size - size * pivot) / kPixelsPerUnit);
}

Rect Sprite::InkBounds() const {
    const Rect ink = InkOnCanvas();
    return Rect::Between((ink.Min() - size * pivot) / kPixelsPerUnit, (ink.Max() - size * pivot) / kPixelsPerUnit);
}

Rect Sprite::InkOnCanvas() const {
    const auto height = static_cast<float>(source.height);
    // On a canvas 100 high, ink 60 high that is trimmed by 10 at the top starts 30 above the
    // bottom.
    return {trim.x, size.y - trim.y - height, static_cast<float>(source.width), height};
}

Rect Sprite::OnCanvas(PixelRect partOfInk) const {
    const Rect ink = InkOnCanvas();
    return {ink.x + static_cast<float>(partOfInk.x), ink.Max().y - static_cast<float>(partOfInk.y + partOfInk.height),
            static_cast<float>(partOfInk.width), static_cast<float>(partOfInk.height)};
}

Image Sprite::ReadInk() const { return texture ? texture->Read(source) : Image(); }

TexturePtr Sprite::ToTexture() const {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // This is the canvas as seen from the ink's top left: a trim of 5 and 10 places its corner at
    // -5, -10.
    const PixelRect canvas{-whole(trim.x), -whole(trim.y), whole(size.x), whole(size.y)};
    return std::make_shared<Texture>(name, canvas.width, canvas.height,
                                     [sprite = *this, canvas] { return sprite.ReadInk().Crop(canvas); });
}

void ReadField(const FieldSource& source, SpritePtr& sprite) {
    const std::string name = source.json.AsText();
    const auto& find = Service<SpriteLookup>().find;
    // An empty name clears the field, but a name that cannot be found is an error, also when no
    // lookup is set.
    sprite = !name.empty() && find ? find(name) : nullptr;
    if (!sprite && !name.empty()) throw Fault("there is no sprite \"", name, '"');
}

void ReadField(const FieldSource& source, TexturePtr& texture) {
    SpritePtr sprite;
    ReadField(source, sprite);
    texture = sprite ? sprite->ToTexture() : nullptr;
}

}  // namespace hall
