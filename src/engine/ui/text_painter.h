#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/ui/text_layout.h"

namespace hall {

/// How lines are turned into pixels. All lengths are in pixels.
struct TextBrush {
    std::string font;
    int size = 0;
    float lineHeight = 0;
    /// Where a short line lies in the block: 0 left, 0.5 in the middle, 1 right.
    float align = 0.5F;
    Color color;
    /// Added all round each stroke.
    float weight = 0;
    Color outlineColor;
    float outline = 0;
};

/// The lines, whose widths are fractions of the font size, with the same clear margin on all sides.
Image PaintText(const TextLines& lines, const TextBrush& brush);

}  // namespace hall
