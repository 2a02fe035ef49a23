#pragma once

#include <string>

#include "engine/ui/ui_image.h"

namespace hall {

/// A picker item's picture.
class ItemImage : public UiImage {
public:
    /// The material that it is really drawn with. Clipping needs no copy of it, so this is its own.
    Material& ModifiedMaterial();
};

/// One item of a `ScrollView`. Hiding its object hides its background too.
class ScrollItem : public Component {
public:
    SpritePtr defaultBackground;
    std::string itemName;
    std::string spritePath;
    Ref<Object> content;
    bool isLocked = false;
    /// A press on it can become a tap or a drag-out.
    bool controllEnabled = true;
    SpritePtr lockSprite;
    /// Its position inside its background.
    Vec2 ItemOffset;
    bool isInitDone = false;
    /// Which of the strip's rules locked it, counted from 1.
    int lockType = 0;
    Vec2 lockOffset;

    /// Puts it under `content` with its background, picture and lock. A `size` of zero is the picture's own; any other
    /// has the picture fitted into it, `inset` from the edges.
    void SetUp(Vec2 size, float inset);

    /// The picture's rectangle, in canvas units.
    Vec2 Size() const { return RectOf(*this).Size(); }
    /// None unless the strip has backgrounds.
    Ref<Object> Background() const { return background_; }

    void ToGray();
    void ToColor();
    /// Takes the lock away, and with it whatever was put on it.
    void Unlock();
    /// Shows another sprite as the background; "" brings the default back.
    void ChangeBackground(const std::string& path);

private:
    Ref<Object> background_;
};

/// Makes the objects of a strip's items.
class ItemFactory {
public:
    ScrollItem& CreateItem() const { return Object::Create("").Add<ScrollItem>(); }
};

}  // namespace hall
