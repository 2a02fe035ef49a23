#pragma once

#include <vector>

#include "engine/render/composition.h"

namespace hall {

/// The parts of a picture of this size, from its top left, that may differ between two compositions of the same view.
/// They don't overlap. In most frames only a hand or a sparkle moves, and drawing costs by the pixel.
std::vector<PixelRect> ChangedAreas(const Composition& before, const Composition& now, int width, int height);

}  // namespace hall
