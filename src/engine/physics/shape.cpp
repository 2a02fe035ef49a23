/*
 * Builds circles and polygons, moves them, and tests points, overlaps and rays against them. The
 * factories set the bounds along with the radius or the outlines, and Contains and Overlaps turn
 * far cases away by those bounds first. A circle's centre is stored only as the centre of its
 * bounds. Polygon tests walk the edges through AnyEdge; a callback that answers false throughout
 * sees every edge and gathers its result on the side.
 */
#include "engine/physics/shape.h"

namespace hall {
namespace {

/// Calls `test(from, to)` for one edge after the other, until it answers true.
template <class Test>
bool AnyEdge(const std::vector<Outline>& outlines, Test test) {
    for (const Outline& outline : outlines) {
        // Starting from the last point makes the closing edge the first one. The outline must not
        // be empty.
        Vec2 from = outline.back();
        for (Vec2 to : outline) {
            if (test(from, to)) return true;
            from = to;
        }
    }
    return false;
}

Vec2 Least(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Greatest(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

bool LieOnOppositeSides(Vec2 p, Vec2 q, Vec2 from, Vec2 to) {
    return (Cross(to - from, p - from) > 0) != (Cross(to - from, q - from) > 0);
}

}  // namespace

// Adds up signed triangles that fan out from the first point, so what juts out of a concave
// outline cancels. The square (0, 0), (2, 0), (2, 2), (0, 2) gives 4 + 4 = 8, halved to 4. Fewer
// than three points give 0.
float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    if (along == Vec2{}) return Distance(point, from);
    // The clamp keeps the nearest point on the segment. From (5, 1) to the segment (0, 0)-(2, 0)
    // the ratio 10 / 4 becomes 1, so the distance is taken to (2, 0).
    return Distance(point, from + along * std::clamp(Dot(point - from, along) / Dot(along, along), 0.0F, 1.0F));
}

std::vector<Outline> WithoutHoles(const std::vector<Outline>& outlines) {
    std::vector<Outline> outermost;
    for (const Outline& outline : outlines) {
        const auto surrounds = [&](const Outline& other) {
            // The areas are compared without sign, since either winding is allowed, and strictly,
            // so no outline surrounds itself. One point stands for the whole outline, which holds
            // as long as outlines do not cross. An island within a hole goes too.
            return std::abs(SignedArea(other)) > std::abs(SignedArea(outline)) &&
                   Shape::Polygon({other}).Contains(outline[0]);
        };
        if (std::ranges::none_of(outlines, surrounds)) outermost.push_back(outline);
    }
    return outermost;
}

Shape Shape::Circle(Vec2 centre, float radius) {
    Shape circle;
    // A radius of 0 or less leaves an empty shape, because IsCircle asks for more than 0.
    circle.radius_ = std::max(radius, 0.0F);
    circle.bounds_ = Rect::Around(centre, Vec2{2, 2} * circle.radius_);
    return circle;
}

Shape Shape::Box(Vec2 centre, Vec2 size, float degrees) {
    // The corners at -1 and 1 are scaled by half the size: a size of (4, 2) reaches 2 to each side
    // and 1 up and down.
    const Affine box = Affine::Of(centre, degrees, size / 2);
    return Polygon({{box.Point({-1, -1}), box.Point({1, -1}), box.Point({1, 1}), box.Point({-1, 1})}});
}

Shape Shape::Polygon(std::vector<Outline> outlines) {
    // This also removes outlines of fewer than three points, so code that reads `back()` or
    // `outline[0]` of a shape's outlines finds a point there.
    std::erase_if(outlines, [](const Outline& outline) { return SignedArea(outline) == 0; });
    Shape polygon;
    if (outlines.empty()) return polygon;
    Vec2 min = outlines[0][0];
    Vec2 max = min;
    for (const Outline& outline : outlines) {
        for (Vec2 point : outline) {
            min = Least(min, point);
            max = Greatest(max, point);
        }
    }
    polygon.bounds_ = Rect::Between(min, max);
    polygon.outlines_ = std::move(outlines);
    return polygon;
}

Shape Shape::Transformed(const Affine& by) const {
    if (IsCircle()) return Circle(by.Point(bounds_.Centre()), radius_ * std::max(Length(by.xAxis), Length(by.yAxis)));
    std::vector<Outline> moved = outlines_;
    for (Outline& outline : moved) {
        for (Vec2& point : outline) point = by.Point(point);
    }
    // Built anew, since the bounds change and a scale of 0 can flatten an outline to nothing.
    return Polygon(std::move(moved));
}

bool Shape::Contains(Vec2 point) const {
    if (!bounds_.Contains(point)) return false;
    if (IsCircle()) return Distance(point, bounds_.Centre()) <= radius_;
    // Inside is where an odd number of edges lie to the right.
    bool inside = false;
    AnyEdge(outlines_, [&](Vec2 from, Vec2 to) {
        // Only one of the two comparisons can hold for an edge that counts, so level edges are
        // skipped and the division below never meets 0.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
        return false;
    });
    return inside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!bounds_.Overlaps(other.bounds_) || IsEmpty() || other.IsEmpty()) return false;
    if (IsCircle()) return other.OverlapsCircle(bounds_.Centre(), radius_);
    if (other.IsCircle()) return OverlapsCircle(other.bounds_.Centre(), other.radius_);
    // The first two tests catch a shape that lies wholly within the other, where no edges cross.
    // One point per outline is enough, as an outline that is partly inside is found by its
    // crossings.
    return HasOutlineInside(other) || other.HasOutlineInside(*this) || CrossesOutlineOf(other);
}

bool Shape::OverlapsCircle(Vec2 centre, float radius) const {
    // Touching is not overlapping: circles of radius 1 with centres 2 apart stay separate.
    if (IsCircle()) return Distance(centre, bounds_.Centre()) < radius + radius_;
    return Contains(centre) ||
           AnyEdge(outlines_, [&](Vec2 from, Vec2 to) { return DistanceToSegment(centre, from, to) < radius; });
}

bool Shape::HasOutlineInside(const Shape& other) const {
    return std::ranges::any_of(outlines_, [&](const Outline& outline) { return other.Contains(outline[0]); });
}

bool Shape::CrossesOutlineOf(const Shape& other) const {
    return AnyEdge(outlines_, [&](Vec2 a, Vec2 b) {
        if (!Rect::Between(Least(a, b), Greatest(a, b)).Overlaps(other.bounds_)) return false;
        return AnyEdge(other.outlines_, [&](Vec2 c, Vec2 d) {
            return LieOnOppositeSides(c, d, a, b) && LieOnOppositeSides(a, b, c, d);
        });
    });
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return 0.0F;
    if (IsCircle()) {
        const Vec2 toCentre = bounds_.Centre() - origin;
        const float ahead = Dot(toCentre, direction);
        const float aside = Cross(toCentre, direction);
        if (ahead <= 0 || std::abs(aside) > radius_) return std::nullopt;
        // For a ray from (0, 0) along (1, 0) and a circle of radius 5 at (5, 3), `ahead` is 5 and
        // `aside` is -3, so the hit is at 5 - 4 = 1. The check above keeps the root's argument
        // from going below 0.
        return ahead - std::sqrt(radius_ * radius_ - aside * aside);
    }
    std::optional<float> nearest;
    AnyEdge(outlines_, [&](Vec2 from, Vec2 to) {
        const float fromSide = Cross(direction, from - origin);
        const float toSide = Cross(direction, to - origin);
        // Ends on one side mean no crossing, and differing sides keep the divisor below from being
        // 0. A direction of length 0 puts both ends on the same side, so it hits nothing from
        // outside.
        if ((fromSide > 0) == (toSide > 0)) return false;
        const float distance = Dot(Lerp(from, to, fromSide / (fromSide - toSide)) - origin, direction);
        if (distance >= 0 && (!nearest || distance < *nearest)) nearest = distance;
        return false;
    });
    return nearest;
}

}  // namespace hall
