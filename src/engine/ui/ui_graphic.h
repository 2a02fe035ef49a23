#pragma once

#include "engine/ui/ui_rect.h"

namespace hall {

class DrawList;

/// Something that the canvas draws in an object's rectangle. An object has one at most.
class UiGraphic : public Component {
public:
    static void Describe(Schema<UiGraphic>& schema) {
        schema.Field("color", &UiGraphic::color).Field("takesPointer", &UiGraphic::takesPointer);
    }

    Color color;
    /// A press in its rectangle stops here, and reaches nothing that lies below.
    bool takesPointer = true;

    /// The size of its picture or text, in canvas units.
    virtual Vec2 NativeSize() = 0;
    void SetNativeSize() { RectOf(*this).SetSize(NativeSize()); }

    /// Fills `area`, which is in the space that `toWorld` starts from.
    virtual void Draw(DrawList& list, const Affine& toWorld, Rect area, float opacity) = 0;

protected:
    void Wake() override { RectOf(*this); }
};

/// Only what lies inside this object's rectangle is shown of it and its children, and only that can be pressed.
class UiClip : public Component {};

/// Fades this object and all below it.
class UiOpacity : public Component {
public:
    static void Describe(Schema<UiOpacity>& schema) {
        schema.Field("opacity", &UiOpacity::opacity).Field("takesPointer", &UiOpacity::takesPointer);
    }

    float opacity = 1;
    /// When false, presses pass through the whole group.
    bool takesPointer = true;
};

}  // namespace hall
