#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace hall::play {

/// How a picture drawn in parts differs from the same picture drawn whole. Pixels differ when a channel of theirs
/// is more than `kTolerance` apart; they touch when they are side by side or corner to corner.
struct FrameDifference {
    static constexpr int kTolerance = 2;

    int pixels = 0;
    /// The pixels of the largest region of differing pixels that touch, and the rectangle round it.
    int largestRegion = 0;
    PixelRect regionBounds;
    /// The most that a channel of a pixel is apart.
    int mostApart = 0;

    bool operator==(const FrameDifference&) const = default;
};

/// Pictures of different sizes differ in every pixel.
FrameDifference Compare(const Image& drawn, const Image& whole);

/// What comparing the frames of an order found.
struct FrameTally {
    int compared = 0;
    /// Frames with any differing pixel.
    int differing = 0;
    int largestRegion = 0;
    int mostApart = 0;
    /// Frames in which differing pixels touch.
    int touching = 0;
    /// A line for each differing frame, saying when and where.
    std::vector<std::string> notes;

    void Add(const FrameDifference& difference, const std::string& when);
};

}  // namespace hall::play
