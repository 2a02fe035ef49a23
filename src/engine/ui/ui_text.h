#pragma once

#include <memory>
#include <string>

#include "engine/ui/ui_graphic.h"

namespace hall {

/// The warm brown of the game's outlines.
constexpr Color kInk = Color::Bytes(0x5B, 0x34, 0x26);

/// Words on the canvas, in `kInk` unless told otherwise. They wrap at the rectangle's width and shrink until they fit
/// it; in a rectangle without a size they stay one line. They are painted anew for each size of window.
class UiText : public UiGraphic {
public:
    static void Describe(Schema<UiText>& schema);

    UiText();
    ~UiText() override;

    /// In UTF-8.
    std::string text;
    /// A font's resource name, such as "Font/Korean". Empty is the English one. Other fonts lend what it lacks.
    std::string font;
    float size = 36;
    /// It shrinks no further than this.
    float minSize = 16;
    bool wrap = true;
    Align align = Align::Centre;
    /// From one line to the next, in font sizes.
    float lineSpacing = 1.25F;
    /// The outline's width; it shrinks with the letters. Give an outlined text a light `color`.
    float outline = 0;
    Color outlineColor = kInk;

    /// The size that it is drawn at.
    float FittedSize();
    int LineCount();
    /// Whether all of it lies inside its rectangle, with no word cut in two.
    bool Fits();
    /// Whether the fonts have every one of its characters.
    bool HasAllGlyphs() const;

    Vec2 NativeSize() override;
    void Draw(DrawList& list, const Affine& toWorld, Rect area, float opacity) override;

private:
    struct Setting;

    /// The text as it is set now; worked out again only when something has changed.
    Setting& Set();

    std::unique_ptr<Setting> setting_;
};

}  // namespace hall
