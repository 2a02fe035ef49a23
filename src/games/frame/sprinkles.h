#pragma once

#include <map>
#include <string_view>

#include "engine/scene/object.h"

// The ten decorations that the five desserts share.

namespace hall {

/// How many different candies each decoration's shaker holds.
inline const std::map<int, int> decorCandyNum{{1, 5}, {2, 4}, {3, 2}, {4, 2}, {5, 1},
                                              {6, 2}, {7, 3}, {8, 3}, {9, 2}, {10, 3}};

/// Shows the shaker, filled with the decoration whose picture is `family` + `decoration`. The candies of the last
/// shake are still drawn until this frame ends, so a bake that follows makes them part of the picture.
void FillShaker(Object& shaker, std::string_view family, int decoration);

}  // namespace hall
