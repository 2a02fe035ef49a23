#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "engine/core/math.h"

class b2Body;

namespace hall {

class Collider;

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// Gives a Box2D body the shapes of the colliders, as they lie now. Box2D knows only small convex polygons, so other
/// outlines are cut into triangles; holes are filled.
void ReplaceFixtures(b2Body& body, const std::vector<Collider*>& colliders);

}  // namespace hall
