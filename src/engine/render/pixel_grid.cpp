/*
 * Converts rectangles between world units, where y grows upwards, and whole pixels, where y grows
 * downwards from the picture's top left. Both directions therefore swap the vertical ends.
 */
#include "engine/render/pixel_grid.h"

#include <algorithm>
#include <cmath>

namespace hall {

PixelRect PixelGrid::ToPixels(Rect area, Rounding rounding) const {
    const Vec2 topLeft = ToPixels({area.x, area.Max().y});
    const Vec2 bottomRight = ToPixels({area.Max().x, area.y});
    // The start and end edges round separately. Edges at 1.6 and 3.7 become 2 and 4 for Centres, 2
    // and 3 for Inside, 1 and 4 for Outside.
    const auto [toStart, toEnd] = [rounding]() -> std::pair<float (*)(float), float (*)(float)> {
        switch (rounding) {
            case Rounding::Centres: return {std::round, std::round};
            case Rounding::Inside: return {std::ceil, std::floor};
            case Rounding::Outside: break;
        }
        return {std::floor, std::ceil};
    }();
    const int left = static_cast<int>(toStart(topLeft.x));
    const int top = static_cast<int>(toStart(topLeft.y));
    // Inside can put the end before the start: 1.2 to 1.8 gives 2 and 1, so the width of -1
    // becomes 0.
    return {left, top, std::max(0, static_cast<int>(toEnd(bottomRight.x)) - left),
            std::max(0, static_cast<int>(toEnd(bottomRight.y)) - top)};
}

Rect PixelGrid::InWorld(PixelRect pixels) const {
    const Vec2 unitsPerPixel{view_.width / static_cast<float>(width_), view_.height / static_cast<float>(height_)};
    return Rect::Between(
        {view_.x + pixels.x * unitsPerPixel.x, view_.Max().y - (pixels.y + pixels.height) * unitsPerPixel.y},
        {view_.x + (pixels.x + pixels.width) * unitsPerPixel.x, view_.Max().y - pixels.y * unitsPerPixel.y});
}

}  // namespace hall
