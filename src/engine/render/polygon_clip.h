#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace hall {

/// Adds the part of a triangle, whose bounds are given, that lies in `piece`, as a fan of triangles that all have its
/// tint and its mapping. An edge that two triangles share is cut at the same points from both sides, so no pixel on it
/// falls between them.
void AddClipped(std::span<const Vertex, 3> triangle, const Rect& bounds, const Rect& piece, std::vector<Vertex>& into);

}  // namespace hall
