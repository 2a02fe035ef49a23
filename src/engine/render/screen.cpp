/*
 * Fits the game's picture into the middle of the window and turns window fractions into positions
 * within that picture.
 */
#include "engine/render/screen.h"

namespace hall {

void Screen::Resize(int windowWidth, int windowHeight) {
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    // No wider than 3:4, and no taller than 9:20.
    const int width = std::clamp(windowHeight_ * 3 / 4, 1, windowWidth_);
    // A window of 600 by 2000 gives 600 by 1333, with 333 rows above.
    const int height = std::min(windowHeight_, width * 20 / 9);
    picture_ = {(windowWidth_ - width) / 2, (windowHeight_ - height) / 2, width, height};
}

// The result counts upwards from the picture's bottom left, and is negative over bars left of or
// below it.
Vec2 Screen::FromWindow(Vec2 fraction) const {
    return {fraction.x * static_cast<float>(windowWidth_) - static_cast<float>(picture_.x),
            static_cast<float>(picture_.y + picture_.height) - fraction.y * static_cast<float>(windowHeight_)};
}

}  // namespace hall
