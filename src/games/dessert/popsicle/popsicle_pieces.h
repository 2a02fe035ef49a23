#pragma once

#include "games/frame/drag_copy.h"
#include "kit/shaker/falling_candy.h"
#include "kit/shaker/shaker.h"

namespace hall {

/// The popsicle itself, whose pictures and colliders all follow its mould.
class popsicleCollider : public Component {
public:
    void SetChooseShape(int shape);
};

/// A mould on its way to the rack, or a stick on its way into the popsicle.
class popsicleDropItem : public DropItem {
public:
    /// The step in which the drag began, which says what is being carried.
    void SetStep(std::string step) { cStep = std::move(step); }
    bool IsMould() const { return cStep == "chooseshape"; }

private:
    std::string_view TargetName() const override { return IsMould() ? "bottom" : "popsicle"; }
    void DroppedOn(Object& target) override;

    std::string cStep;
};

/// One of the popsicle's sprinkles. It sticks only inside the mould, and is cut to its shape.
class popsicleCandy : public FallingCandy {
public:
    popsicleCandy() : FallingCandy({.food = "shapeCol", .baseNeedsFood = true, .clipsWhenLanded = true}) {}
};

/// A slower, silent shaker. The screen uses `decorDragCon`.
class popsicleDecorDrag : public Shaker {
public:
    popsicleDecorDrag() : Shaker({.dropInterval = 0.3F, .shakeSeconds = 5, .sound = "", .sparkle = ""}) {}
};

}  // namespace hall
