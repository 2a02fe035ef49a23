/*
 * Stages the donut's kitchen: it shows and hides the props of each step, dresses the tools in the
 * chosen flavour, and bakes toppings into the donut's picture. The screen calls it step by step,
 * and it answers through events: the first pour or stroke brings up the save button, and the end
 * of a shake brings back the sprinkle list. Baking goes through the shared camera, which has to be
 * aimed anew before each picture.
 */
#include "games/dessert/donut/donut_world.h"

#include <array>

#include "engine/motion/animator.h"
#include "engine/render/sprite_mask.h"
#include "games/dessert/donut/donut_pieces.h"
#include "games/dessert/donut/donut_tools.h"
#include "games/dessert/donut/donut_ui.h"
#include "games/frame/sprinkles.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

/// The colours of icings 1 to 10.
constexpr std::array fillColor{
    Color::Bytes(45, 239, 211),  Color::Bytes(250, 144, 194), Color::Bytes(255, 239, 136), Color::Bytes(128, 210, 249),
    Color::Bytes(149, 237, 132), Color::Bytes(255, 255, 255), Color::Bytes(198, 164, 255), Color::Bytes(255, 165, 168),
    Color::Bytes(254, 166, 126), Color::Bytes(125, 47, 48),
};

constexpr float kBoxedScale = 0.8F;
constexpr float kBoxedY = -0.5F;
constexpr float kBoxingSeconds = 0.5F;

}  // namespace

void donutsC::Start() {
    // The base goes first, then gameUI is looked up, because the events below are bound to it.
    MiniGameWorld::Start();
    donutsTrans = Child("donuts");
    gameUI = uiContainer->Get<UI_donuts>();
    Self().Get<glazeDrag>("glazegame/cup").onPourBegun.Add(gameUI.Get(), &UI_donuts::ShowSaveBtn);
    Self().Get<donutsIceDrag>("icegame/icing").onStrokeBegun.Add(gameUI.Get(), &UI_donuts::ShowSaveBtn);
    Self().Get<Shaker>("decorgame/decor").onShowUI.Add(this, &donutsC::ShowUI);
}

donutsCollider& donutsC::Donut() const { return donutsTrans->Get<donutsCollider>(); }

// The fryer.

void donutsC::StartFrying(const progressC& bar) {
    Child("BG/fryBG").Show();
    // Moves the donut to the origin of the world, whatever place it was cut at.
    donutsTrans->SetPosition({});
    frying_.Start(bar, {Child("donuts/fry")}, {Child("donuts/burnt")});
}

void donutsC::StopFrying() {
    frying_.Stop();
    // However early it comes out, nobody is served raw dough.
    PictureOf(Child("donuts/fry")).color = kWhite;
    Child("BG/fryBG").Hide();
}

// Glaze and icing.

void donutsC::ShowGlazeGame(int glaze) {
    Object& jug = Child("glazegame/cup");
    ShowDragTip("donutsGlazeTip", jug, donutsTrans->Position());
    // The table stays away through glazing, icing and sprinkles, until showboxGame brings it back.
    Child("BG/table").Hide();
    Child("glazegame").Show();
    SetPicture(jug.Child("main"), "donuts_cup3_", glaze);
    SetPicture(jug.Child("flow/bg"), "donuts_cup3_", glaze, "_3");
    // The flow's animation states are named by the glaze's number.
    jug.Get<Animator>("flow").CrossFade(Text(glaze), kAtOnce);
}

void donutsC::showIceGame(int icing) {
    Object& bag = Child("icegame/icing");
    ShowSwipeTip("donutsIceDragTip", bag, kLeftwards);
    Child("icegame").Show();
    // The bag hides itself when its time runs out, so showing its parent is not enough.
    bag.Show();
    SetPicture(bag, "donuts_icing", icing);
    SetPicture(bag.Child("flow"), "donuts_icing", icing, "_1");
    // Icings count from 1 and the array from 0: icing 3 takes entry 2, the colour (255, 239, 136).
    // A number outside 1 to 10 makes at() throw.
    bag.Get<donutsIceDrag>().SetColor(fillColor.at(icing - 1), Art("donuts_icing", icing, "_2"), Text(icing));
    Self().Get<SpriteMask>("donuts/ice").SetEnabled(true);
}

// The list belongs to the icing bag, and the caller gets a reference, not a copy.
const ItemList& donutsC::GetAllChooseIce() const {
    return Self().Get<donutsIceDrag>("icegame/icing").GetChooseIceStr();
}

// Sprinkles.

void donutsC::showDecorGame() {
    // A last dab, too small to have been baked, would leave with the bag.
    Self().Get<donutsIceDrag>("icegame/icing").ShotIce();
    // Hidden only after ShotIce, since the dab has to be baked first.
    Child("icegame").Hide();
    Child("decorgame").Show();
}

void donutsC::SetDecorCandy(int decoration) {
    Object& shaker = Child("decorgame/decor");
    FillShaker(shaker, "donuts_decor", decoration);
    ShowSwipeTip("donutsdecorDrag", shaker, kLeftwards);
}

void donutsC::ShowUI() {
    // It was put away wherever the finger had got to, which may be under a button.
    Self().Get<SpriteDrag>("decorgame/decor").SetDefaultPosition();
    // Undoes what decorClick put away, so the child can pick more sprinkles or finish the step.
    Show(*gameUI->decorScroll);
    gameUI->ShowSaveBtn();
}

void donutsC::SaveDecor() {
    AimCameraAt(*donutsTrans);
    // Narrows the camera to the cream layer, so that the kitchen around the donut stays out of the
    // picture. This has to be set before Bake.
    CameraLayers() = {"cream"};
    Bake(Child("donuts/ColSprite"));
}

// The box.

void donutsC::showboxGame() {
    Child("BG/table").Show();
    tween::Scale(donutsTrans, kBoxedScale, kBoxingSeconds);
    tween::LocalMoveY(donutsTrans, kBoxedY, kBoxingSeconds);
    // Called as the half-second move begins, not when it ends, and before the shaker's group is
    // hidden.
    SaveDecor();
    Child("decorgame").Hide();
}

void donutsC::SetBox(int box) {
    Sounds().PlayChooseSound();
    ShowEffect("SparkleyellowFullScreen");
    // Another choice replaces these pictures, so there is one box however often the child changes
    // it.
    SetPicture(Child("box"), "donuts_box", box);
    SetPicture(Child("box/bg"), "donuts_box", box, "_1");
    Child("box").Show();
}

void donutsC::SaveDonuts() {
    // SaveDecor left the camera on the donut alone; the final picture needs its own framing.
    AimCameraAt(Child("finalshotArea"));
    FinalSave();
}

}  // namespace hall
