#pragma once

#include "games/frame/drag_copy.h"
#include "kit/shaker/falling_candy.h"

namespace hall {

/// The cup on its way from the shelf to the table.
class icedropItem : public DropItem {
    std::string_view TargetName() const override { return "ice"; }
    void DroppedOn(Object& holder) override;
};

/// One of the ice cream's candies. It stops only once it has met a scoop.
class icesingleCandy : public FallingCandy {
public:
    icesingleCandy() : FallingCandy({.foodHolder = "cream", .forgetsFood = false, .baseNeedsFood = true}) {}
};

/// Marks the object that carries the ice cream.
class iceCollider : public Component {};

}  // namespace hall
