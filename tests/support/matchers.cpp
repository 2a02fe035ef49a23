#include "support/matchers.h"

namespace hall {
namespace {

MATCHER_P2(IsWithin, tolerance, point, "") { return Distance(arg, point) <= tolerance; }

}  // namespace

void PrintTo(const Vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

void PrintTo(const Color& c, std::ostream* out) {
    *out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) { return IsWithin(tolerance, expected); }

}  // namespace hall
