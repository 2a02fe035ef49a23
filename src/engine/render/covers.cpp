/*
 * Works out which parts of a picture still show at a point in the drawing order, by cutting away
 * the solid areas that start later. `next_` divides `hidden_` into areas already begun and areas
 * to come. It only moves forward, so corners must be asked for in rising order, and `hidden_` must
 * be sorted by `from`.
 */
#include "engine/render/covers.h"

#include <algorithm>
#include <utility>

namespace hall {
namespace {

/// What is left of an area once solid parts are cut from it is at most this many rectangles.
constexpr size_t kMostPieces = 24;

bool Meet(const PixelRect& a, const PixelRect& b) {
    const PixelRect both = Overlap(a, b);
    return both.width > 0 && both.height > 0;
}

}  // namespace

// With areas starting at corners 6 and 30, asking for corner 12 leaves only the second to cut
// away. The next call may overwrite the result.
const std::vector<PixelRect>& VisibleParts::PartsFor(int corner) {
    while (next_ < hidden_.size() && hidden_[next_].from <= corner) ++next_, stale_ = true;
    if (std::exchange(stale_, false)) Gather();
    return parts_;
}

const std::vector<PixelRect>& VisibleParts::InsidesFirst(int corner) {
    insides_.clear();
    // Goes back from the area begun last and stops at the first that has ended by this corner.
    for (size_t index = next_; index > 0 && corner < hidden_[index - 1].to; --index) {
        if (index - 1 < leftOutFrom_ && !drawnUnder_[index - 1]) insides_.push_back(hidden_[index - 1].pixels);
    }
    return insides_;
}

void VisibleParts::DrawnUnderLater(PixelRect pixels) {
    for (size_t index = next_; index < hidden_.size(); ++index) {
        if (Meet(hidden_[index].pixels, pixels)) drawnUnder_[index] = 1;
    }
}

void VisibleParts::Gather() {
    parts_.clear();
    if (shown_.width > 0 && shown_.height > 0) parts_.push_back(shown_);
    // Leaving a solid part out only draws more than is seen, so an area cut too finely keeps the rest.
    for (size_t index = next_; index < hidden_.size() && !parts_.empty(); ++index) {
        if (parts_.size() >= kMostPieces) {
            // Keeps the lowest index ever reached: something may already have been drawn beneath
            // these areas, even if a later call does cut them out.
            leftOutFrom_ = std::min(leftOutFrom_, index);
            break;
        }
        left_.clear();
        for (const PixelRect& part : parts_) Subtract(part, hidden_[index].pixels, left_);
        parts_.swap(left_);
    }
}

void Subtract(const PixelRect& from, const PixelRect& hole, std::vector<PixelRect>& into) {
    const PixelRect inside = Overlap(from, hole);
    if (inside.width <= 0 || inside.height <= 0) return into.push_back(from);
    const int below = inside.y + inside.height;
    const int right = inside.x + inside.width;
    // The strips above and below take the full width and the sides only the hole's height, so none
    // overlap. A 4 by 4 hole at (3, 3) in a 10 by 10 area leaves two of 10 by 3 and two of 3 by 4.
    const PixelRect parts[] = {{from.x, from.y, from.width, inside.y - from.y},
                               {from.x, below, from.width, from.y + from.height - below},
                               {from.x, inside.y, inside.x - from.x, inside.height},
                               {right, inside.y, from.x + from.width - right, inside.height}};
    for (const PixelRect& part : parts) {
        if (part.width > 0 && part.height > 0) into.push_back(part);
    }
}

}  // namespace hall
