#pragma once

#include "games/frame/drag_copy.h"
#include "games/frame/sauce_trail.h"
#include "games/savoury/street_food/spoon.h"
#include "kit/shaker/falling_candy.h"

namespace hall {

/// The meat on its way to the pan.
class tacoDropItem : public DropItem {
    std::string_view TargetName() const override { return "pan"; }
    void DroppedOn(Object& pan) override;
};

/// The taco's bottle, which is good for one stroke.
class tacosauceDrag : public SauceTrail {
public:
    tacosauceDrag() : SauceTrail({.area = "taco/shot", .blankLayer = "taco/shot", .layers = "taco/sauce"}) {}

private:
    void Aimed(bool overFood) override;
    void Spend(float seconds) override;
    void StrokeBaked() override { Self().Hide(); }

    /// Seconds of dragging so far.
    float timer = 0;
};

/// Where the taco takes sauce.
class tacoCollider : public SauceArea {};

/// The taco's spoon.
class tacoIngreDrag : public Spoon {
public:
    tacoIngreDrag() : Spoon("taco") {}
};

/// A piece that has fallen from it.
class tacoIngre : public FallingCandy {
public:
    tacoIngre() : FallingCandy({.food = "meat"}) {}
};

}  // namespace hall
