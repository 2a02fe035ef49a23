#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/render/image.h"

namespace hall {

/// The outlines of the opaque parts of a picture, in pixels from its top left: one for each island and one for each
/// hole, none for an empty picture. Specks are left out, and the stairs of the pixels are smoothed away.
std::vector<Outline> TraceOutlines(const Image& image);

}  // namespace hall
