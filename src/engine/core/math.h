#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hall {

constexpr float kPi = 3.14159265358979F;
/// Canvas units, and pixels of a picture, to one world unit.
constexpr float kPixelsPerUnit = 100;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

/// The value that lies a fraction `t` of the way from `a` to `b`.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// `value` held inside the range of an int, where a cast would wrap it round.
constexpr int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// `a + b`, stopping at the ends of the range of an int instead of overflowing.
constexpr int SaturatingAdd(int a, int b) { return ClampToInt(int64_t{a} + b); }

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
/// The nearest point of the upright box from `min` to `max`.
constexpr Vec2 Clamp(Vec2 point, Vec2 min, Vec2 max) {
    return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
}

/// `v` at length 1; zero stays zero.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 0 ? v / Length(v) : Vec2{}; }
/// The unit vector at an angle, counted anticlockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
/// The unsigned angle between two directions, 0 to 180 degrees.
inline float AngleBetween(Vec2 a, Vec2 b) { return Degrees(std::atan2(std::abs(Cross(a, b)), Dot(a, b))); }

/// An upright rectangle, from its least corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return Between(centre - size / 2, centre + size / 2); }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{};
constexpr Color kTransparent{0, 0, 0, 0};

/// A change of coordinates: where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    /// The way back. A space scaled to nothing sends every point to its origin.
    constexpr Affine Inverse() const {
        const float area = Cross(xAxis, yAxis);
        if (area == 0) return {{}, {}, {}};
        Affine back{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        back.origin = -back.Vector(origin);
        return back;
    }
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                        std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
        return Rect::Around(Point(rect.Centre()), size);
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace hall
