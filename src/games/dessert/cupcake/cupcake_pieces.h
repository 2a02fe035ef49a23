#pragma once

#include "engine/physics/collider.h"
#include "games/frame/drag_copy.h"
#include "kit/shaker/falling_candy.h"
#include "kit/shaker/shaker.h"

namespace hall {

/// The cupcake itself: it wears what the player chooses, and notices the oven.
class CakeCollider : public Component, public TriggerListener {
public:
    void SetCakeCup(int cup);
    void SetFlavor(int flavor);
    /// Puts a topper on the cream, at a point of the world.
    void SetDecorate(SpritePtr picture, Vec2 position);

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void DecorateEndDrag();
    /// A topper that barely touches the cream would be cut off in the photograph.
    void KeepInPicture(Object& topper) const;

    bool wentIn_ = false;
};

/// The paper cup on its way from the list to the stand.
class cakeDropItem : public DropItem {
    std::string_view TargetName() const override { return "targetCake"; }
    void DroppedOn(Object& cake) override;
};

/// A topper, in the hand or on the cake.
class decorateCon : public Component, public TriggerListener {
public:
    /// It touches the cake.
    bool isCol = false;

private:
    void OnTriggerEnter(Collider& other) override { Note(other, true); }
    void OnTriggerExit(Collider& other) override { Note(other, false); }
    void Note(const Collider& other, bool touching);
};

/// The cupcake's sprinkle shaker. Its candies nestle into each other, as whole boxes would stack up in the air.
class decorDrag : public Shaker {
public:
    decorDrag() : Shaker({.spoutOffset = -0.85F, .triggerFit = 0.55F}) {}
};

/// One of the cupcake's sprinkles.
class singleCandy : public FallingCandy {
public:
    singleCandy() : FallingCandy({.food = "ColSprite", .forgetsFood = false, .landsWhollyOnFood = true}) {}
};

}  // namespace hall
