/*
 * Measures how far two renderings of a frame lie apart, and sums that up over many frames. Compare
 * works in two passes: the first marks the pixels beyond the tolerance, the second gathers the
 * marks into touching regions by flood fill and keeps the largest. FrameTally::Add then counts
 * each result and writes a line of text when any pixel differed.
 */
#include "play/frame_comparison.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/text.h"

namespace hall::play {
namespace {

// The widest single channel counts, not the sum: (10, 20, 30, 255) against (12, 17, 30, 255) gives
// 3, which is over the tolerance of 2.
int Apart(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

FrameDifference Compare(const Image& drawn, const Image& whole) {
    const int width = drawn.Width();
    const int height = drawn.Height();
    if (width != whole.Width() || height != whole.Height()) {
        // A picture of 4 by 4 against one of 8 by 2 gives 16 pixels in a rectangle of 8 by 4, so
        // the bounds can hold more than the count.
        const int area = std::max(width * height, whole.Width() * whole.Height());
        return {area, area, {0, 0, std::max(width, whole.Width()), std::max(height, whole.Height())}, 255};
    }
    FrameDifference difference;
    // Each differing pixel is marked, and a region's pixels are cleared as it is gathered.
    std::vector<bool> differs(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int apart = Apart(drawn.At(x, y), whole.At(x, y));
            // Taken before the tolerance check, so pictures that count as equal can still report 1
            // or 2.
            difference.mostApart = std::max(difference.mostApart, apart);
            if (apart <= FrameDifference::kTolerance) continue;
            differs[static_cast<size_t>(y) * width + x] = true;
            ++difference.pixels;
        }
    }
    std::vector<std::pair<int, int>> toVisit;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!differs[static_cast<size_t>(y) * width + x]) continue;
            differs[static_cast<size_t>(y) * width + x] = false;
            toVisit.assign(1, {x, y});
            int size = 0;
            int left = x, right = x, top = y, bottom = y;
            while (!toVisit.empty()) {
                const auto [px, py] = toVisit.back();
                toVisit.pop_back();
                ++size;
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
                for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, height - 1); ++ny) {
                    for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, width - 1); ++nx) {
                        if (!differs[static_cast<size_t>(ny) * width + nx]) continue;
                        // Cleared when queued, not when visited, or a pixel with several marked
                        // neighbours would be queued and counted more than once.
                        differs[static_cast<size_t>(ny) * width + nx] = false;
                        toVisit.emplace_back(nx, ny);
                    }
                }
            }
            // Strictly larger, so of equal regions the first in row order stays.
            if (size > difference.largestRegion) {
                difference.largestRegion = size;
                difference.regionBounds = {left, top, right - left + 1, bottom - top + 1};
            }
        }
    }
    return difference;
}

void FrameTally::Add(const FrameDifference& difference, const std::string& when) {
    ++compared;
    mostApart = std::max(mostApart, difference.mostApart);
    if (difference.pixels == 0) return;
    ++differing;
    largestRegion = std::max(largestRegion, difference.largestRegion);
    if (difference.largestRegion >= 2) ++touching;
    const auto [x, y, width, height] = difference.regionBounds;
    notes.push_back(Text(when, ": ", difference.pixels, " pixels differ, ", difference.largestRegion, " touching in ",
                         width, 'x', height, " at ", x, ',', y, ", up to ", difference.mostApart, " apart"));
}

}  // namespace hall::play
