/*
 * Steps Box2D copies of the falling bodies and of the solids around them, then writes the outcome
 * back to the scene. Within Step, Mirror brings a twin up to date, Push hands it the body's speeds
 * and settings, DropUnwanted removes twins that were not mirrored this time, and Pull returns the
 * result after the world has moved. Twins are keyed by serial; Physics numbers bodies and
 * colliders from one counter, so the two kinds do not clash.
 */
#include "engine/physics/simulation.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/fixtures.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

constexpr float kGravity = -9.81F;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;

// Null counts as not falling, so a solid whose object has no body can become a wall.
bool Falls(const RigidBody* body) { return body && body->IsRunning() && !body->isKinematic; }

std::vector<Collider*> SolidsOn(const Object& object) {
    std::vector<Collider*> solids;
    for (Component* component : object.Components()) {
        auto* collider = As<Collider>(component);
        if (collider && collider->IsRunning() && !collider->isTrigger) solids.push_back(collider);
    }
    return solids;
}

}  // namespace

Simulation::Simulation() : world_({0, kGravity}) {}

void Simulation::Step(float seconds, const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders) {
    bool needsWalls = false;
    for (const RigidBody* body : bodies) {
        if (!Falls(body)) continue;
        const std::vector<Collider*> solids = SolidsOn(body->Self());
        // Walls are mirrored only if some falling body has a solid to hit them with.
        needsWalls |= !solids.empty();
        Push(*body, Mirror(body->Serial(), b2_dynamicBody, body->Self(), solids));
    }
    for (Collider* collider : colliders) {
        // Solids of a falling body are already part of its own twin; a static copy in the same
        // place would collide with it. Solids of a kinematic body do become walls.
        if (!needsWalls || collider->isTrigger || Falls(collider->Self().TryGet<RigidBody>())) continue;
        Mirror(collider->Serial(), b2_staticBody, collider->Self(), {collider});
    }
    // Must follow all Mirror calls, which mark the twins to keep. When nothing falls, none is left
    // and the step ends early.
    DropUnwanted();
    if (twins_.empty()) return;
    if (std::exchange(disturbed_, false)) WakeAll();

    world_.Step(seconds, kVelocityIterations, kPositionIterations);

    for (RigidBody* body : bodies) {
        if (Falls(body)) Pull(*body, twins_.at(body->Serial()));
    }
}

Simulation::Twin& Simulation::Mirror(uint64_t serial, b2BodyType type, const Object& object,
                                     const std::vector<Collider*>& solids) {
    Twin& twin = twins_[serial];
    twin.wanted = true;
    if (!twin.body) {
        b2BodyDef definition;
        definition.type = type;
        twin.body = world_.CreateBody(&definition);
    }
    // A new twin and a new Box2D body both start at the origin, unturned, so they agree from the
    // outset. This comes before the fixtures are replaced, because they are laid out relative to
    // the body's transform.
    if (twin.position != object.Position() || twin.rotation != object.Rotation()) {
        twin.position = object.Position();
        twin.rotation = object.Rotation();
        twin.body->SetTransform(ToBox2d(twin.position), Radians(twin.rotation));
        disturbed_ = true;
    }
    std::vector<uint64_t> serials;
    for (Collider* solid : solids) {
        // An empty collider is left out, so the list differs, and the fixtures are remade, once it
        // gains a shape.
        if (!solid->WorldShape().IsEmpty()) serials.push_back(solid->Serial());
    }
    // The scale is compared because it is baked into the fixtures, while a move or turn needs only
    // the transform above.
    if (twin.solids != serials || twin.scale != object.Scale()) {
        twin.solids = std::move(serials);
        twin.scale = object.Scale();
        ReplaceFixtures(*twin.body, solids);
        disturbed_ = true;
    }
    return twin;
}

void Simulation::DropUnwanted() {
    for (auto entry = twins_.begin(); entry != twins_.end();) {
        // Reads and clears the mark at once, so a twin has to be mirrored again in the next step
        // to survive it.
        if (std::exchange(entry->second.wanted, false)) {
            ++entry;
        } else {
            world_.DestroyBody(entry->second.body);
            entry = twins_.erase(entry);
        }
    }
}

void Simulation::WakeAll() {
    for (auto& [serial, twin] : twins_) twin.body->SetAwake(true);
}

void Simulation::Push(const RigidBody& body, Twin& twin) {
    b2Body& to = *twin.body;
    // Box2D works the mass out from the fixtures again when this flag changes, which would wipe
    // the mass set below if it came later.
    to.SetFixedRotation(body.fixedRotation);
    // With nothing solid on it a body weighs nothing, and Box2D would let it hang in the air.
    if (to.GetMass() == 0) {
        const b2MassData point{.mass = body.mass, .center = {0, 0}, .I = 0};
        to.SetMassData(&point);
    }
    to.SetGravityScale(body.gravityScale);
    to.SetLinearDamping(body.drag);
    to.SetAngularDamping(body.spinDrag);
    // Setting a speed wakes a body, and a pile that is never left alone never sleeps.
    if (body.velocity != FromBox2d(to.GetLinearVelocity())) to.SetLinearVelocity(ToBox2d(body.velocity));
    // Compared in degrees, as Pull stored it, so an untouched spin matches exactly.
    if (body.spin != Degrees(to.GetAngularVelocity())) to.SetAngularVelocity(Radians(body.spin));
    // Comes after the speeds, so that it adds to them: an impulse of (0, 4) on a mass of 2 adds 2
    // units a second upwards.
    if (body.impulse_ != Vec2{}) to.ApplyLinearImpulseToCenter(ToBox2d(body.impulse_), true);
}

void Simulation::Pull(RigidBody& body, Twin& twin) {
    const b2Body& from = *twin.body;
    // Spent by the step that has just run, so it must not be pushed again.
    body.impulse_ = {};
    body.velocity = FromBox2d(from.GetLinearVelocity());
    body.spin = Degrees(from.GetAngularVelocity());
    // The speeds above are copied even from a sleeping body, whose speeds Box2D has set to 0. Old
    // ones left in the scene would differ at the next Push and wake it.
    if (!from.IsAwake()) return;
    Object& object = body.Self();
    object.SetPosition(FromBox2d(from.GetPosition()));
    object.SetRotation(Degrees(from.GetAngle()));
    // Read back, since the way through the parents rounds a little.
    twin.position = object.Position();
    // Without reading both back, the next Mirror would take the rounding for a move from outside
    // and wake every pile.
    twin.rotation = object.Rotation();
}

}  // namespace hall
