#pragma once

#include "engine/physics/collider.h"

namespace hall {

/// Passes the trigger contacts of its object on as events.
class TriggerEvent : public Component, public TriggerListener {
public:
    static void Describe(Schema<TriggerEvent>& schema);

    Event<TriggerEvent&, Collider&> onTriggerEnter2D;
    /// Every frame, for each collider that is inside.
    Event<TriggerEvent&, Collider&> onTriggerStay2D;
    Event<TriggerEvent&, Collider&> onTriggerExit2D;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;
};

}  // namespace hall
