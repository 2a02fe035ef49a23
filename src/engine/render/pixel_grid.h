#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace hall {

/// How an area of the world becomes whole pixels.
enum class Rounding {
    Centres,  ///< the pixels whose centres it holds, as a clip lets through: each edge goes to the nearest pixel line
    Inside,   ///< the pixels that lie wholly inside it, which a solid part hides
    Outside,  ///< the pixels that it reaches into at all, which a triangle within it may touch
};

/// Between the world that a picture shows and the picture's pixels, counted from its top left. Whatever turns places
/// of the world into pixels asks it, so that they all agree.
class PixelGrid {
public:
    PixelGrid(Rect view, int width, int height)
        : view_(view),
          pixelsPerUnit_{static_cast<float>(width) / view.width, static_cast<float>(height) / view.height},
          width_(width),
          height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Whole() const { return {0, 0, width_, height_}; }

    /// A point of the world, in pixels from the picture's top left, unrounded.
    Vec2 ToPixels(Vec2 point) const {
        return {(point.x - view_.x) * pixelsPerUnit_.x, (view_.Max().y - point.y) * pixelsPerUnit_.y};
    }
    PixelRect ToPixels(Rect area, Rounding rounding) const;
    /// A place in pixels from the picture's top left, in the world.
    Vec2 ToWorld(Vec2 pixels) const {
        return {view_.x + pixels.x / pixelsPerUnit_.x, view_.Max().y - pixels.y / pixelsPerUnit_.y};
    }
    /// The part of the world that pixels fill.
    Rect InWorld(PixelRect pixels) const;

    bool operator==(const PixelGrid&) const = default;

private:
    Rect view_;
    Vec2 pixelsPerUnit_;
    int width_;
    int height_;
};

}  // namespace hall
