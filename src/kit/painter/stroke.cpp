/*
 * Turns one segment of a stroke into geometry, as evenly spaced stamp positions or as a triangle
 * list for a solid round line.
 */
#include "kit/painter/stroke.h"

namespace hall {
namespace {

constexpr float kWedgeRadians = 0.2F;
// 2 pi / 0.2 is 31.4, cut to 31, and the extra one makes 32. The last wedge overlaps the first, so
// the rim has no gap.
constexpr int kWedges = static_cast<int>(2 * kPi / kWedgeRadians) + 1;

}  // namespace

std::vector<Vec2> StepsAlong(Vec2 from, Vec2 to, float step, float leastStep) {
    const float distance = Distance(from, to);
    step = std::max(step, leastStep);
    std::vector<Vec2> points;
    // A distance of 10 with a step of 4 gives points at 0, 4 and 8.
    for (float count = 0; count * step < distance; ++count) points.push_back(Lerp(from, to, count * step / distance));
    return points;
}

std::vector<Vec2> RoundLine(Vec2 from, Vec2 to, float radius) {
    const auto rim = [radius](int wedge) {
        return Direction(Degrees(static_cast<float>(wedge) * kWedgeRadians)) * radius;
    };
    std::vector<Vec2> corners;
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        for (const Vec2 end : {from, to}) corners.insert(corners.end(), {end, end + rim(wedge), end + rim(wedge + 1)});
    }
    const Vec2 along = Normalized(to - from);
    const Vec2 side = Vec2{-along.y, along.x} * radius;
    corners.insert(corners.end(), {from + side, from - side, to - side, from + side, to - side, to + side});
    return corners;
}

}  // namespace hall
