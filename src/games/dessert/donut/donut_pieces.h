#pragma once

#include "engine/physics/collider.h"
#include "games/frame/drag_copy.h"
#include "kit/shaker/falling_candy.h"
#include "kit/touch/sprite_touch.h"

namespace hall {

/// The donut itself: it is cut from the dough, collects puddles of glaze, and notices the tools' rings above it.
class donutsCollider : public Component, public TriggerListener {
public:
    static void Describe(Schema<donutsCollider>& schema);

    /// The mould on the dough, or -1.
    int donutsNum = -1;
    /// The glaze jug's ring is over the donut.
    bool isglazeCol = false;

    /// Holds the mould over the dough, ready to be tapped. The donut is there too, but can't be seen yet.
    void SetShape(int mould);

    void SetGlaze(int glaze);
    /// Starts a puddle of glaze at a point of the world, if the jug is over the donut.
    void GenerateGlazemask(Vec2 position);
    void StopLastPuddle() const;
    /// Enough was poured.
    bool CheckGlazeComplete() const;

private:
    void shapeSpriteClick(SpriteTouch& mould);
    void Cut();
    void TakeMouldAway();

    void OnTriggerEnter(Collider& other) override { NoteRing(other.Self(), true); }
    void OnTriggerExit(Collider& other) override { NoteRing(other.Self(), false); }
    void NoteRing(Object& ring, bool isOver);

    /// The newest puddle.
    Ref<Object> glazemaskTrans;
};

/// The mould on its way from the list to the dough.
class donutsDropItem : public DropItem {
    std::string_view TargetName() const override { return "flour"; }
    void DroppedOn(Object& dough) override;
};

/// One of the donut's sprinkles.
class donutsCandy : public FallingCandy {
public:
    donutsCandy() : FallingCandy({.food = "shapeCol"}) {}
};

}  // namespace hall
