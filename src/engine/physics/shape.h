#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace hall {

/// A closed line through its points, wound either way.
using Outline = std::vector<Vec2>;

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// The outlines that lie inside no other.
std::vector<Outline> WithoutHoles(const std::vector<Outline>& outlines);

/// A filled region of the plane: a circle, or what outlines enclose. Outlines may be concave and may lie apart; one
/// inside another is a hole. The default shape is empty and meets nothing.
class Shape {
public:
    Shape() = default;
    static Shape Circle(Vec2 centre, float radius);
    static Shape Box(Vec2 centre, Vec2 size, float degrees = 0);
    static Shape Polygon(std::vector<Outline> outlines);

    /// A circle stays a circle, and grows by the greater of the two scales.
    Shape Transformed(const Affine& by) const;

    bool IsCircle() const { return radius_ > 0; }
    bool IsEmpty() const { return !IsCircle() && outlines_.empty(); }
    const Rect& Bounds() const { return bounds_; }
    float Radius() const { return radius_; }
    const std::vector<Outline>& Outlines() const { return outlines_; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray goes until it meets the shape: 0 when it starts inside. `direction` has length 1, or 0.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction) const;

private:
    bool OverlapsCircle(Vec2 centre, float radius) const;
    bool CrossesOutlineOf(const Shape& other) const;
    bool HasOutlineInside(const Shape& other) const;

    std::vector<Outline> outlines_;
    float radius_ = 0;
    Rect bounds_;
};

}  // namespace hall
