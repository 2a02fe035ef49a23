/*
 * Turns a dropped mould into a cut donut, then collects glaze on it. The drop calls SetShape, and
 * a tap on the mould starts a chain of tweens, each starting the next step when it ends, until the
 * screen is told to begin frying. Later the tools' rings enter and leave the donut's trigger
 * colliders, and NoteRing turns that into lights and permissions. The jug asks for puddles at its
 * own pace, but they appear only while isglazeCol is set.
 */
#include "games/dessert/donut/donut_pieces.h"

#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"
#include "games/dessert/donut/donut_ui.h"
#include "games/dessert/donut/donut_world.h"
#include "games/frame/sauce_trail.h"
#include "kit/cues.h"
#include "kit/pictures.h"
#include "kit/shaker/shaker.h"

namespace hall {
namespace {

constexpr float kPressSeconds = 0.5F;
constexpr float kCutSeconds = 1;
constexpr float kLeaveSeconds = 1;
constexpr float kMouldGoneX = 7.5F;

constexpr float kFirstDropScale = 0.01F;
constexpr float kSpreadSeconds = 2;
constexpr size_t kEnoughPuddles = 2;

}  // namespace

void donutsDropItem::DroppedOn(Object& /*dough*/) {
    Hide(*TheOne<UI_donuts>().mouldScroll);
    TheOne<donutsC>().Donut().SetShape(chooseNum);
    ShowTapTip("donutsshapeClickTip", Self());
    Sounds().PlayRightSound();
}

void donutsCollider::Describe(Schema<donutsCollider>& schema) {
    schema.Handler("shapeSpriteClick", &donutsCollider::shapeSpriteClick);
}

// Cutting.

void donutsCollider::SetShape(int mould) {
    // Kept for later: JudgeMould compares it with the order, and SetGlaze needs it to find the
    // glaze picture of the same shape.
    donutsNum = mould;
    const SpritePtr dough = Art("donuts_shape", mould, "_1");
    for (Object* piece : {&Self(), &Child("shapeCol")}) {
        PictureOf(*piece).sprite = dough;
        piece->GetOrAdd<PolygonCollider>().isTrigger = true;
    }
    // Both masks take the dough's outline, so that browning and icing keep to the donut's shape.
    Self().Get<SpriteMask>("burnt/burntmask").sprite = dough;
    Self().Get<SpriteMask>("ice").sprite = dough;
    SetPicture(Child("fry"), "donuts_shape", mould, "_2");
    SetPicture(Child("line"), "donuts_shape", mould, "_3");
    SetPicture(Child("shape"), "donuts_shape", mould);
    Self().Get<SpriteTouch>("shape").SetEnabled(true);
    Self().Show();
}

void donutsCollider::shapeSpriteClick(SpriteTouch& mould) {
    // Switched off first, so that a second tap can't start the cutting again while the mould
    // moves.
    mould.SetEnabled(false);
    Sounds().PlaySound("donutshape");
    TheOne<UI_donuts>().JudgeMould(donutsNum);
    tween::LocalMoveY(mould.Self(), 0, kPressSeconds).Then(this, &donutsCollider::Cut);
}

void donutsCollider::Cut() {
    tween::Fade(PictureOf(Child("../choosemould/flour")), 0, kCutSeconds);
    tween::Fade(PictureOf(Self()), 1, kCutSeconds).Then(this, &donutsCollider::TakeMouldAway);
}

void donutsCollider::TakeMouldAway() {
    Child("line").Show();
    // The mould is a child of the donut, so frying waits until it has slid away; otherwise it
    // would travel to the fryer too. From tap to fryer takes 0.5 + 1 + 1 = 2.5 seconds.
    tween::LocalMoveX(Child("shape"), kMouldGoneX, kLeaveSeconds)
        .Then(&TheOne<UI_donuts>(), &UI_donuts::SetChooseshapeEnd);
}

// Glazing. The whole glaze is there from the start, and shows through masks that spread like puddles.

void donutsCollider::SetGlaze(int glaze) { SetPicture(Child("glaze"), "donuts_glaze", donutsNum, "_", glaze); }

void donutsCollider::GenerateGlazemask(Vec2 position) {
    if (!isglazeCol) return;
    Object& puddle = Child("glaze/glazemask").Copy(&Child("glaze"));
    puddle.SetLocalScale(kFirstDropScale);
    puddle.SetPosition(position);
    puddle.Show();
    tween::Scale(puddle, 1, kSpreadSeconds).Eased(Ease::Linear);
    // Older puddles may still be spreading; StopLastPuddle stops just this one.
    glazemaskTrans = puddle;
}

void donutsCollider::StopLastPuddle() const {
    if (glazemaskTrans) tween::Kill(glazemaskTrans);
}

bool donutsCollider::CheckGlazeComplete() const {
    // The first child is the hidden one that the puddles are copied from.
    return Child("glaze").Children().size() - 1 >= kEnoughPuddles;
}

void donutsCollider::NoteRing(Object& ring, bool isOver) {
    if (ring.name == "ring") {
        isglazeCol = isOver;
        if (isOver) return;
        // Puddles keep the size they have reached once the jug has left.
        for (Object* puddle : Child("glaze").Children()) tween::Kill(puddle);
        LightRing(ring, false);
    } else if (ring.name == "icering") {
        LightRing(ring, isOver);
    } else if (ring.name == "decorring") {
        LightRing(ring, isOver);
        ring.Parent()->Get<Shaker>().canGenerate = isOver;
    }
}

}  // namespace hall
