#include "engine/render/polygon_clip.h"

#include <array>
#include <utility>

namespace hall {
namespace {

/// A triangle, or what is left of it once a rectangle has cut it: at most seven corners.
struct Polygon {
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    std::array<Corner, 8> corners;
    int count = 0;
};

/// The part of a polygon on the inner side of a line upright or level, where `along` is at least `edge` or, when
/// `upTo`, at most.
Polygon Keep(const Polygon& polygon, float Vec2::*along, float edge, bool upTo) {
    const auto inside = [&](const Polygon::Corner& corner) {
        return upTo ? corner.position.*along <= edge : corner.position.*along >= edge;
    };
    Polygon kept;
    for (int index = 0; index < polygon.count; ++index) {
        const Polygon::Corner& from = polygon.corners[index];
        const Polygon::Corner& to = polygon.corners[(index + 1) % polygon.count];
        if (inside(from)) kept.corners[kept.count++] = from;
        if (inside(from) == inside(to)) continue;
        // Whichever way round the edge is walked, the cut is worked out from the same end.
        const bool forward = std::pair(from.position.x, from.position.y) < std::pair(to.position.x, to.position.y);
        const Polygon::Corner& start = forward ? from : to;
        const Polygon::Corner& end = forward ? to : from;
        const float share = (edge - start.position.*along) / (end.position.*along - start.position.*along);
        Polygon::Corner cut{start.position + (end.position - start.position) * share,
                            start.uv + (end.uv - start.uv) * share};
        cut.position.*along = edge;
        kept.corners[kept.count++] = cut;
    }
    return kept;
}

}  // namespace

void AddClipped(std::span<const Vertex, 3> triangle, const Rect& bounds, const Rect& piece, std::vector<Vertex>& into) {
    if (!bounds.Overlaps(piece)) return;
    if (piece.Contains(bounds.Min()) && piece.Contains(bounds.Max())) {
        into.insert(into.end(), triangle.begin(), triangle.end());
        return;
    }
    Polygon kept{{{{triangle[0].position, triangle[0].uv},
                   {triangle[1].position, triangle[1].uv},
                   {triangle[2].position, triangle[2].uv}}},
                 3};
    kept = Keep(kept, &Vec2::x, piece.x, false);
    kept = Keep(kept, &Vec2::x, piece.Max().x, true);
    kept = Keep(kept, &Vec2::y, piece.y, false);
    kept = Keep(kept, &Vec2::y, piece.Max().y, true);
    const Pixel tint = triangle[2].tint;
    for (int next = 1; next + 1 < kept.count; ++next) {
        for (const int index : {0, next, next + 1}) {
            into.push_back({kept.corners[index].position, kept.corners[index].uv, tint, triangle[0].mapping});
        }
    }
}

}  // namespace hall
