#include "engine/physics/trace.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace hall {
namespace {

constexpr uint8_t kOpaqueFrom = 128;
constexpr float kTolerance = 1.25F;  // pixels that a smoothed outline may stray from the picture's edge
constexpr float kSpeckArea = 6;      // square pixels

/// Walks along the cracks between opaque and clear pixels.
class EdgeWalker {
public:
    explicit EdgeWalker(const Image& image)
        : image_(image), width_(image.Width()), height_(image.Height()), walked_(image.Pixels().size()) {}

    /// Every outline passes the start of some run of opaque pixels, so looking at those finds them all.
    std::vector<Outline> WalkAll() {
        std::vector<Outline> outlines;
        for (int y = 0; y < height_; ++y) {
            bool inRun = false;
            for (int x = 0; x < width_; ++x) {
                const bool opaque = image_.At(x, y).a >= kOpaqueFrom;
                if (opaque && !inRun && !walked_[Index(x, y)]) outlines.push_back(Walk(x, y));
                inRun = opaque;
            }
        }
        return outlines;
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    bool IsOpaque(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && image_.At(x, y).a >= kOpaqueFrom;
    }

    /// The pixel that touches the corner (x, y) on its side (sideX, sideY), each 1 or -1.
    bool IsOpaqueAtCorner(int x, int y, int sideX, int sideY) const {
        return IsOpaque(sideX < 0 ? x - 1 : x, sideY < 0 ? y - 1 : y);
    }

    /// The corners of one outline, walked with the right hand on the opaque pixels.
    Outline Walk(int startX, int startY) {
        Outline corners;
        int x = startX, y = startY, dx = 0, dy = 1;
        do {
            if (dy == 1) walked_[Index(x, y)] = true;
            x += dx;
            y += dy;
            const bool aheadRight = IsOpaqueAtCorner(x, y, dx + dy, dy - dx);
            const bool aheadLeft = IsOpaqueAtCorner(x, y, dx - dy, dy + dx);
            if (aheadRight && !aheadLeft) continue;
            const int turn = aheadRight ? -1 : 1;
            std::tie(dx, dy) = std::pair{turn * dy, -turn * dx};
            corners.push_back({static_cast<float>(x), static_cast<float>(y)});
        } while (x != startX || y != startY || dy != 1);
        return corners;
    }

    const Image& image_;
    int width_;
    int height_;
    std::vector<bool> walked_;  // whether the left side of each pixel is part of an outline already
};

/// Douglas-Peucker: appends the points of `path` that matter, without its last.
void Smooth(std::span<const Vec2> path, Outline& kept) {
    const auto stray = [path](Vec2 point) { return DistanceToSegment(point, path.front(), path.back()); };
    const auto worst = std::ranges::max_element(path, {}, stray);
    if (stray(*worst) <= kTolerance) {
        kept.push_back(path.front());
        return;
    }
    Smooth({path.begin(), worst + 1}, kept);
    Smooth({worst, path.end()}, kept);
}

}  // namespace

std::vector<Outline> TraceOutlines(const Image& image) {
    std::vector<Outline> outlines;
    for (Outline& corners : EdgeWalker(image).WalkAll()) {
        if (std::abs(SignedArea(corners)) < kSpeckArea) continue;
        corners.push_back(corners.front());
        Outline smooth;
        Smooth(corners, smooth);
        if (smooth.size() >= 3) outlines.push_back(std::move(smooth));
    }
    return outlines;
}

}  // namespace hall
