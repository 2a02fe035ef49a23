#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/math.h"

namespace hall {

void PrintTo(const Vec2& v, std::ostream* out);
void PrintTo(const Color& c, std::ostream* out);

/// EXPECT_THAT(object.Position(), IsNear({1, 2}))
testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 0.001F);

}  // namespace hall
