#pragma once

#include <vector>

#include "engine/core/math.h"

namespace hall {

/// Points every `step` along the way from `from`, short of `to`; none when the two are the same. A step of less than
/// `leastStep` is lengthened to it, so that a step of zero still comes to an end.
std::vector<Vec2> StepsAlong(Vec2 from, Vec2 to, float step, float leastStep);

/// The triangles of a line with round ends, three corners each.
std::vector<Vec2> RoundLine(Vec2 from, Vec2 to, float radius);

}  // namespace hall
