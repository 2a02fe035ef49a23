#pragma once

#include <cmath>

namespace hall {

/// What a perfect dish earns, and the most that a level's best can be.
constexpr int kMostStars = 3;

/// Stars are earned in fractions, and their sum in floats misses whole numbers by a hair, to either side.
constexpr float kStarTolerance = 0.0001F;

/// The whole stars that the result page shows: 2.5 is two, 2.9999998 is three.
inline int StarsRoundedDown(float stars) { return static_cast<int>(std::floor(stars + kStarTolerance)); }

/// The whole stars that go on record: 2.5 is three, and so is 3.0000002.
inline int StarsRoundedUp(float stars) { return static_cast<int>(std::ceil(stars - kStarTolerance)); }

}  // namespace hall
