#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

/// One pixel. Its colour is premultiplied by its alpha, so that filtering and layering never leave dark fringes.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels of a picture, counted from its top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The pixels that lie in both; none, if they don't meet.
constexpr PixelRect Overlap(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(0, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - y)};
}

/// The width and height of a picture, in pixels.
struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A header that claims more than this on a side is damaged or hostile, and must not make us allocate gigabytes.
constexpr int kLongestImageSide = 8192;
/// Encoders use a dozen scans or two. Each scan costs a pass over the whole picture, so a file of a hundred thousand
/// tiny ones keeps a thread busy for minutes.
constexpr int kMostJpegScans = 100;

/// The longest PNG file that a picture of this size needs: its rows of 8-bit colour and alpha stored without
/// compression, and room for the chunks around them.
size_t MostPngBytes(PixelSize size);

/// A picture in memory, with its top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; none when they are not a whole picture, or when its header says that it is
    /// larger than `most` on either side: that is known before a pixel is decoded. A JPEG may have at most
    /// `kMostJpegScans` scans. Safe on any thread.
    static std::optional<Image> Decode(std::string_view bytes, PixelSize most = {kLongestImageSide, kLongestImageSide});
    /// Reads a PNG from outside: none for bytes of any other kind, and for a file that is longer than its header's
    /// pixels need (`MostPngBytes`) or whose image data unpacks to more than them. Text and other chunks that don't
    /// change the pixels are skipped unread, so that the work is bounded by the header's own pixels. Safe on any
    /// thread.
    static std::optional<Image> DecodePng(std::string_view bytes,
                                          PixelSize most = {kLongestImageSide, kLongestImageSide});
    /// How many pictures this thread has begun to decode, so that a test can see which thread does the work.
    static int DecodedOnThisThread();
    /// Reads an atlas page into a picture of its size: its pixels just as they lie in memory, in one Zstandard frame,
    /// which unpacks several times as fast as a PNG. False when the bytes are not a picture of that size; `into` may
    /// then hold anything. Safe on any thread.
    static bool Decompress(std::string_view bytes, Image& into);
    /// The bytes of a PNG file; empty for an empty image.
    std::string EncodePng() const;
    /// Writes a PNG file, and tells whether all of it was written.
    bool SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// A copy of `area`; whatever of it lies outside this image is transparent.
    Image Crop(PixelRect area) const;
    /// A copy of the same shape that is no larger than `most`, each of its pixels the average of those it covers; an
    /// exact copy when this one fits already.
    Image ShrunkToFit(PixelSize most) const;

    bool operator==(const Image&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace hall
