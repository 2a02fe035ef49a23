/*
 * Hands enter and exit contacts straight to its events, and gathers the stay contacts itself in
 * `Update`.
 */
#include "kit/touch/trigger_event.h"

#include "engine/scene/object.h"

namespace hall {

void TriggerEvent::Describe(Schema<TriggerEvent>& schema) {
    schema.Field("onTriggerEnter2D", &TriggerEvent::onTriggerEnter2D)
        .Field("onTriggerStay2D", &TriggerEvent::onTriggerStay2D)
        .Field("onTriggerExit2D", &TriggerEvent::onTriggerExit2D);
}

void TriggerEvent::OnTriggerEnter(Collider& other) {
    LogDebug("OnTriggerEnter2D: ", other.Self().name);
    onTriggerEnter2D(*this, other);
}

void TriggerEvent::OnTriggerExit(Collider& other) {
    LogDebug("OnTriggerExit");
    onTriggerExit2D(*this, other);
}

void TriggerEvent::Update() {
    // The contacts of all the object's colliders are copied first, so a handler that changes them
    // can't upset the loop that calls it.
    std::vector<Ref<Collider>> inside;
    for (const Component* component : Self().Components()) {
        if (const auto* collider = As<const Collider>(component)) {
            inside.insert(inside.end(), collider->Touching().begin(), collider->Touching().end());
        }
    }
    for (const Ref<Collider>& other : inside) {
        // An earlier handler in this loop may have destroyed or stopped this collider, so it is
        // checked just before its turn.
        if (other && other->IsRunning()) onTriggerStay2D(*this, *other);
    }
}

}  // namespace hall
