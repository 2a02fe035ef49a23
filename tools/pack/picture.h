#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace hall::pack {

/// Whole pixels, from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// Pixels as Cairo keeps them: premultiplied 0xAARRGGBB, the top row first.
struct Picture {
    Picture() = default;
    Picture(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest box round all that is not transparent.
    PixelBox Ink() const;
    bool IsOpaque() const;
    /// Up to `most` rectangles, none narrower than `leastSide`, that do not overlap and in which every pixel is solid,
    /// and so are those round it: the largest, then the largest of the rest.
    std::vector<PixelBox> SolidParts(int most, int leastSide) const;
    /// Rectangles made of squares of `side` pixels that hold all that is not transparent, and no square that, with
    /// the pixels round it, is transparent throughout. In rows from the top, each as wide as it can be.
    std::vector<PixelBox> InkedParts(int side) const;
    Picture Crop(const PixelBox& box) const;

    /// A PNG file, whose alpha is straight as that format demands.
    std::string EncodePng() const;
    /// An atlas page, as the engine's `Image::Decompress` reads it.
    std::string Compress() const;

    /// A Cairo surface and a Cairo context over these very pixels. Neither may outlive the picture.
    std::shared_ptr<cairo_surface_t> Surface();
    std::shared_ptr<cairo_t> Pen();

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace hall::pack
