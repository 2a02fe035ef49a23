#pragma once

#include "games/frame/drag_copy.h"
#include "games/frame/sauce_trail.h"
#include "games/savoury/street_food/spoon.h"
#include "kit/shaker/falling_candy.h"

namespace hall {

/// The sausage on its way to the grill, where the bun waits unseen.
class hotdogDropItem : public DropItem {
    std::string_view TargetName() const override { return "hotdog"; }
    void DroppedOn(Object& bun) override;
};

/// The hotdog's bottle, which is filled anew for each sauce of the order.
class sauceDrag : public SauceTrail {
public:
    sauceDrag() : SauceTrail({.area = "hotdog/shotTex", .blankLayer = "hotdog/shotTex", .layers = "hotdog/sauce"}) {}

    void SetColor(Color color, SpritePtr surround, std::string id) override;

    /// A stroke is finished, or the time is up.
    Event<> onSauceDone;

private:
    void Aimed(bool overFood) override;
    void Spend(float seconds) override;
    void StrokeBaked() override { onSauceDone(); }
    void PutAway();

    /// Seconds of dragging with this sauce, and with all of them.
    float timer = 0;
    float totaltimer = 0;
};

/// Where the hotdog takes sauce.
class hotdogCollider : public SauceArea {};

/// The hotdog's spoon.
class hotdogIngreDrag : public Spoon {
public:
    hotdogIngreDrag() : Spoon("hotdog", "BlinStar") {}
};

/// A piece that has fallen from it.
class hotdogIngre : public FallingCandy {
public:
    hotdogIngre() : FallingCandy({.food = "sausage"}) {}
};

}  // namespace hall
