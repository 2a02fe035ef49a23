#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace hall {

/// What a solid part of a sprite hides of one area: whatever was drawn there before the vertex `from`.
struct HiddenPart {
    PixelRect pixels;
    int from = 0;
    int to = 0;  ///< the end of the sprite's own vertices
};

/// What can be seen of one area of the triangles that a batch draws: the area within the batch's clip, less what the
/// solid parts that come later hide. Asked about triangles in the order in which they are drawn.
///
/// A solid part's inside may be drawn before everything else only if nothing drawn earlier lands on it: each triangle
/// before it must have been cut away where it hides. A solid part that an area cut too finely leaves out, or that a
/// triangle drawn whole lies under, is drawn in its place instead, which shows the same.
class VisibleParts {
public:
    /// `hidden` holds the area's hidden parts in the order of their vertices.
    explicit VisibleParts(std::span<const HiddenPart> hidden) : hidden_(hidden), drawnUnder_(hidden.size()) {}

    /// For the triangles of the next batch, of which the area shows only `shown`.
    void StartBatch(PixelRect shown) {
        shown_ = shown;
        stale_ = true;
    }
    PixelRect Shown() const { return shown_; }

    /// The pixels that the triangle beginning at the vertex `corner` may touch.
    const std::vector<PixelRect>& PartsFor(int corner);
    /// Those solid parts of the sprite that the triangle last asked about belongs to whose insides come first.
    const std::vector<PixelRect>& InsidesFirst(int corner);
    /// Says that a triangle that is not cut may touch these pixels under the solid parts that come after it.
    void DrawnUnderLater(PixelRect pixels);

private:
    void Gather();

    std::span<const HiddenPart> hidden_;
    std::vector<uint8_t> drawnUnder_;
    size_t leftOutFrom_ = std::numeric_limits<size_t>::max();
    PixelRect shown_;
    size_t next_ = 0;
    bool stale_ = true;
    std::vector<PixelRect> parts_;
    std::vector<PixelRect> left_;
    std::vector<PixelRect> insides_;
};

/// `from` without `hole`: up to four rectangles, added to `into`.
void Subtract(const PixelRect& from, const PixelRect& hole, std::vector<PixelRect>& into);

}  // namespace hall
