#pragma once

#include "games/frame/drag_copy.h"

namespace hall {

/// What is dragged out of the burger's two lists: first a patty to the fryer, later a decoration to the bun.
class burgerDropItem : public DropItem {
public:
    /// The step that the item is for.
    void SetStep(std::string step) { cStep = std::move(step); }

private:
    /// The patty's place, which moves from the fryer into the burger.
    std::string_view TargetName() const override { return "meat"; }
    void DroppedOn(Object& meat) override;

    std::string cStep = "choosemeat";
};

}  // namespace hall
