#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace hall {

/// What the game is laid out for, in canvas units.
constexpr Vec2 kDesignSize{768, 1024};

/// The game's picture inside its window: `Service<Screen>()`. The design's width always fills it, and it is between
/// 3:4 and 9:20 in shape; bars fill the rest of the window.
class Screen {
public:
    Screen() { Resize(static_cast<int>(kDesignSize.x), static_cast<int>(kDesignSize.y)); }

    /// Takes the window's size in pixels.
    void Resize(int windowWidth, int windowHeight);

    /// The picture's size in pixels.
    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

    /// The same in canvas units: 768 wide, and 1024 or more high.
    Vec2 CanvasSize() const { return {kDesignSize.x, Size().y / Scale()}; }
    /// Pixels to one canvas unit.
    float Scale() const { return Size().x / kDesignSize.x; }

    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    /// Where the picture lies, from the window's top left.
    PixelRect Picture() const { return picture_; }
    /// From fractions of the window, counted from its top left, to a screen position.
    Vec2 FromWindow(Vec2 fraction) const;

private:
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    PixelRect picture_;
};

}  // namespace hall
