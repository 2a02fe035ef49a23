#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace hall {

/// A sprinkle on its way down, on an object with a `RigidBody` and a trigger. It sinks into the food until it meets
/// the food's base or another object tagged "candy", and stays there. One that misses falls on.
class FallingCandy : public Component, public TriggerListener {
public:
    /// What tells the games' candies apart.
    struct Rules {
        /// The object that counts as the food; or any child of the object named `foodHolder`.
        std::string_view food;
        std::string_view foodHolder;
        /// Having left the food, the candy behaves as if it had never been in it.
        bool forgetsFood = true;
        std::string_view base = "bake";
        /// The base stops only a candy that is in the food, as other candies always do.
        bool baseNeedsFood = false;
        /// A landed candy shows only inside sprite masks.
        bool clipsWhenLanded = false;
        /// A candy that lands on the food's edge slips in a little, until all of it lies on the food.
        bool landsWhollyOnFood = false;
        /// Writes the name of all that it meets to the debug log.
        bool logsContacts = false;
    };

    /// The candy is in the food.
    bool cakeCol = false;

protected:
    explicit FallingCandy(const Rules& rules) : rules_(rules) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsFood(const Object& object) const;
    bool StopsAt(const Object& object) const;
    void SlipOntoFood();

    Rules rules_;
    /// What it last took for the food.
    Ref<Object> food_;
};

}  // namespace hall
