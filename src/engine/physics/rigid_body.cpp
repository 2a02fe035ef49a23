/*
 * Lists a body's fields for its schema, and enters the body with Physics while it is enabled.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/services.h"
#include "engine/physics/physics.h"

namespace hall {

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("isKinematic", &RigidBody::isKinematic)
        .Field("velocity", &RigidBody::velocity)
        .Field("spin", &RigidBody::spin)
        .Field("gravityScale", &RigidBody::gravityScale)
        .Field("drag", &RigidBody::drag)
        .Field("spinDrag", &RigidBody::spinDrag)
        .Field("fixedRotation", &RigidBody::fixedRotation)
        .Field("mass", &RigidBody::mass);
}

// The simulation passes over kinematic bodies. The speeds are cleared as well, so that clearing
// isKinematic later does not bring the old ones back.
void RigidBody::Stop() {
    velocity = {};
    spin = 0;
    isKinematic = true;
}

void RigidBody::OnEnabled() { Service<Physics>().Add(*this); }

void RigidBody::OnDisabled() { Service<Physics>().Remove(*this); }

}  // namespace hall
