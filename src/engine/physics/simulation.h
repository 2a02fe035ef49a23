#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"

namespace hall {

class Collider;
class Object;
class RigidBody;

/// Box2D's side of the scene. Each falling body, and each solid collider that one could hit, has a twin here, which
/// is brought up to date before every step. The scene stays the only truth, so game code may change anything at will.
class Simulation {
public:
    Simulation();

    void Step(float seconds, const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders);

private:
    struct Twin {
        b2Body* body = nullptr;
        /// How its object stood when the two last agreed.
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
        /// The serials of the colliders that its fixtures were made from.
        std::vector<uint64_t> solids;
        bool wanted = false;
    };

    Twin& Mirror(uint64_t serial, b2BodyType type, const Object& object, const std::vector<Collider*>& solids);
    void DropUnwanted();
    void WakeAll();
    static void Push(const RigidBody& body, Twin& twin);
    static void Pull(RigidBody& body, Twin& twin);

    b2World world_;
    std::map<uint64_t, Twin> twins_;
    /// A twin was moved or reshaped from outside, so sleeping piles may have lost their footing.
    bool disturbed_ = false;
};

}  // namespace hall
