#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace hall {

/// Where a ray first meets a collider.
struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    float distance = 0;

    Object& Target() const { return collider->Self(); }
};

/// Questions about the colliders that are shown right now, triggers included. Answers come nearest first and, among
/// equals, with what is drawn on top first. A collider without a picture counts as drawn with its parent.
namespace physics {

constexpr Vec2 kDown{0, -1};

std::vector<Collider*> At(Vec2 point, LayerMask layers = LayerMask::All());
/// The first of those, or null.
Collider* TopAt(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers = LayerMask::All());

/// Everything along a ray. A collider that holds the origin is hit there, at distance 0.
std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float reach = std::numeric_limits<float>::infinity(),
                            LayerMask layers = LayerMask::All());
/// The first hit on an object with one of the names: FirstHit(nozzle, kDown, {"bake", "ColSprite"}).
std::optional<RayHit> FirstHit(Vec2 origin, Vec2 direction, std::initializer_list<std::string_view> names);

}  // namespace physics
}  // namespace hall
