/*
 * Answers questions about colliders by testing the present world shape of those that Physics keeps
 * and the layer mask admits. At, TopAt and Overlapping go through Collect, which sorts its finds
 * by drawing order. Raycast sorts by distance and uses that order only for ties, and FirstHit
 * picks from its result by name.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"
#include "engine/render/drawable.h"

namespace hall::physics {
namespace {

/// The greater one is drawn on top: by its sorting, and then by its place in the tree.
std::pair<SortKey, std::vector<int>> DrawingRank(const Collider* collider) {
    const auto* drawable = collider->Self().FindUpwards<Drawable>();
    std::vector<int> place;
    for (const Object* object = &collider->Self(); object; object = object->Parent()) {
        // Put in front, so that the indices run from the root down and compare in that order. A
        // parent at {0, 2} ranks below its child at {0, 2, 1}, because a longer list beats its own
        // beginning.
        place.insert(place.begin(), object->SiblingIndex());
    }
    return {drawable ? drawable->Sorting() : SortKey{}, std::move(place)};
}

bool IsAbove(const Collider* one, const Collider* other) { return DrawingRank(one) > DrawingRank(other); }

template <class Test>
std::vector<Collider*> Collect(LayerMask layers, Test meets) {
    std::vector<Collider*> found;
    for (Collider* collider : Service<Physics>().Colliders()) {
        if (layers.Has(collider->Self().layer) && meets(collider->WorldShape())) found.push_back(collider);
    }
    // Colliders of one object rank equal; the stable sort leaves them in the order in which
    // Physics holds them.
    std::ranges::stable_sort(found, IsAbove);
    return found;
}

}  // namespace

std::vector<Collider*> At(Vec2 point, LayerMask layers) {
    return Collect(layers, [point](const Shape& shape) { return shape.Contains(point); });
}

Collider* TopAt(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> found = At(point, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers) {
    return Collect(layers, [&shape](const Shape& other) { return shape.Overlaps(other); });
}

std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float reach, LayerMask layers) {
    // With length 1, distances along the ray are world units and can be held against `reach`: (0,
    // -2) becomes (0, -1).
    direction = Normalized(direction);
    std::vector<RayHit> hits;
    for (Collider* collider : Service<Physics>().Colliders()) {
        if (!layers.Has(collider->Self().layer)) continue;
        const std::optional<float> distance = collider->WorldShape().Raycast(origin, direction);
        if (distance && *distance <= reach) hits.push_back({collider, origin + direction * *distance, *distance});
    }
    std::ranges::stable_sort(hits, [](const RayHit& one, const RayHit& other) {
        // Colliders that hold the origin all have distance exactly 0, so drawing order decides
        // among them.
        return one.distance != other.distance ? one.distance < other.distance : IsAbove(one.collider, other.collider);
    });
    return hits;
}

// The nearest match wins; the order of the names has no effect.
std::optional<RayHit> FirstHit(Vec2 origin, Vec2 direction, std::initializer_list<std::string_view> names) {
    for (const RayHit& hit : Raycast(origin, direction)) {
        if (std::ranges::find(names, hit.Target().name) != names.end()) return hit;
    }
    return std::nullopt;
}

}  // namespace hall::physics
