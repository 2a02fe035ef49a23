#pragma once

#include <array>
#include <optional>
#include <string>

namespace hall::pack {

/// One sprite as its artist described it, with all it borrows from elsewhere copied in.
struct Drawing {
    struct Size {
        double width = 0;
        double height = 0;
    };

    std::string name;
    /// File and line, for complaints.
    std::string place;
    /// The atlas it goes into, when that is not the one of its folder.
    std::string atlas;

    /// The canvas: its top left corner as seen from the pivot, and its size in pixels.
    double left = 0;
    double top = 0;
    int width = 0;
    int height = 0;

    /// When set, the ink is scaled to fit this size and centred on the canvas.
    std::optional<Size> fit;
    /// Left, top, right and bottom edges that keep their size when the sprite is sliced.
    std::array<int, 4> border{};
    /// Whether the sprite is also a whole texture of its own name, for code that paints with it.
    bool isTexture = false;

    std::string styleSheet;
    /// SVG elements that refer to nothing outside themselves and the style sheet.
    std::string markup;

    bool IsSliced() const { return border != std::array<int, 4>{}; }
};

}  // namespace hall::pack
