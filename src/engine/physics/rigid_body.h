#pragma once

#include "engine/scene/schema.h"

namespace hall {

/// Makes its object fall. With a solid collider on the same object it lands, rolls and piles up against other solid
/// colliders; with only a trigger it falls through everything. Whoever moves the object, or a parent of it, moves the
/// body, so pearls that are children of their cup ride along when it rocks.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    /// A kinematic body stays where the game puts it.
    bool isKinematic = false;
    /// World units a second.
    Vec2 velocity;
    /// Degrees a second.
    float spin = 0;
    /// Below zero, the body rises like a balloon.
    float gravityScale = 1;
    /// How much of its speed the air takes away in a second.
    float drag = 0;
    float spinDrag = 0.5F;
    bool fixedRotation = false;
    /// What a body weighs when it has no solid collider. A solid one is weighed by its size.
    float mass = 1;

    /// Comes to rest where it is, for good.
    void Stop();
    /// A push that the next physics step gives, on top of whatever speed the body has by then.
    void AddImpulse(Vec2 impulse) { impulse_ = impulse_ + impulse; }

    /// Changes whenever the body is shown.
    uint64_t Serial() const { return serial_; }

private:
    friend class Physics;
    friend class Simulation;

    void OnEnabled() override;
    void OnDisabled() override;

    uint64_t serial_ = 0;
    Vec2 impulse_;
};

}  // namespace hall
