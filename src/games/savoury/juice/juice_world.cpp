/*
 * Runs the juice bar as the UI moves from step to step. For each fruit the pouring machine is
 * prepared with a target and a colour, and it reports back through LayerFilled or ResetGame.
 * completejuice, the layer in hand, chooses the target and the mark, and a spill sets it back to
 * 1. Later steps hang on tweens: the ice comes when the swirled glass is down again, and the
 * straws when the decoration has landed. Cubes, decoration and straw are all put into cupTrans,
 * which is photographed at the end.
 */
#include "games/savoury/juice/juice_world.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "games/frame/ice_cubes.h"
#include "games/frame/vessel.h"
#include "games/frame/world_face.h"
#include "games/savoury/juice/juice_ui.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

// In the order of the fruits' numbers, which start at 1: fruit 4 takes the entry at index 3, the
// grapes. A new fruit belongs at the end, or the others change colour.
constexpr std::array kFruitColors{
    Color::Bytes(255, 240, 82),   // pineapple
    Color::Bytes(255, 251, 133),  // banana
    Color::Bytes(255, 243, 64),   // lemon
    Color::Bytes(169, 114, 251),  // grapes
    Color::Bytes(255, 133, 13),   // orange
    Color::Bytes(252, 45, 84),    // cherries
    Color::Bytes(114, 216, 64),   // kiwi
    Color::Bytes(255, 103, 142),  // watermelon
    Color::Bytes(231, 38, 172),   // dragon fruit
    Color::Bytes(255, 250, 86),   // star fruit
    Color::Bytes(253, 89, 105),   // strawberry
    Color::Bytes(255, 167, 13),   // mango
    Color::Bytes(108, 121, 252),  // blueberries
    Color::Bytes(255, 139, 196),  // peach
    Color::Bytes(178, 235, 79),   // apple
};
// For LoadJuicer only. fruitColor would look up index -1 for it, and at() would throw.
constexpr int kNoFruit = 0;

/// The level of the bottom layer, and of each further layer above the one before.
struct Targets {
    float bottom = 0;
    float upper = 0;
};
/// By the number of fruits.
constexpr std::array<Targets, 4> kTargets{{{-0.8F, 0}, {-1.6F, 0.8F}, {-2.2F, 0.7F}, {-2.4F, 0.6F}}};
/// By layer.
constexpr std::array kLimits{0.0F, 0.9F, 0.8F, 0.7F};

constexpr float kLiftedY = 1.5F;
constexpr float kOnCoasterY = -0.5F;
constexpr float kLiftSeconds = 0.5F;

constexpr IceManner kIce{.rockSeconds = 0.25F, .enough = "Btnstar"};
constexpr float kSmallestCube = 0.9F;

// The swing ends at the same distance on the other side, x = 0.9.
constexpr Vec2 kSwingStart{-0.9F, 2.5F};
constexpr float kRimY = 1;
constexpr float kDropSeconds = 0.5F;
constexpr int kBeforeGlassOrder = 41;

/// The other decorations stand inside the glass.
constexpr bool PerchesOnRim(int decoration) { return decoration >= 3 && decoration <= 5; }

}  // namespace

void juicegameC::Describe(Schema<juicegameC>& schema) {
    schema.Inherit<MiniGameWorld>().Handler("GenerateIceClick", &juicegameC::GenerateIceClick);
}

Color juicegameC::fruitColor(int fruit) { return kFruitColors.at(fruit - 1); }

void juicegameC::Wake() {
    MiniGameWorld::Wake();
    // Set in Wake rather than Start, because the UI's own Start already reaches the glass through
    // SetTotalJuice.
    cupTrans = Child("cup");
}

void juicegameC::Start() {
    MiniGameWorld::Start();
    gameUI = uiContainer->Get<UI_juicegame>();
    machine_ = Self().Get<LayerPour>("juicegame/machine");
    machine_->onFilled.Add(this, &juicegameC::LayerFilled);
    machine_->onSpilled.Add(this, &juicegameC::ResetGame);
    machine_->limits = {kLimits.begin(), kLimits.end()};
}

// The fruits.

void juicegameC::SetTotalJuice(int fruits) {
    cupTrans->Child(Text("line", fruits)).Show();
    totaljuice = fruits;
}

void juicegameC::LoadJuicer(int fruit) { SetPicture(machine_->Child("fruit"), "machine1_", fruit); }

void juicegameC::SetChooseFruitColor(int fruit) {
    LoadJuicer(fruit);
    // Three fruits take {-2.2, 0.7}, so their layers end at -2.2, -1.5 and -0.8. A total outside 1
    // to 4 makes at() throw.
    const Targets targets = kTargets.at(totaljuice - 1);
    // The marks are grouped by total: the second layer of three has "line3/2", inside the group
    // that SetTotalJuice has shown.
    Object& mark = cupTrans->Child(Text("line", totaljuice, "/", completejuice));
    machine_->Prepare(completejuice, completejuice == 1 ? targets.bottom : targets.upper, fruitColor(fruit), mark);
    machine_->Arm();
    ShowTapTip("fruitmachine", machine_->Child("open/machineBtn"));
}

void juicegameC::LayerFilled() {
    // Compared before the increment at the end, while completejuice still names the layer just
    // filled. With two fruits, layer 1 offers the list again and layer 2 brings the save button.
    if (completejuice == totaljuice) {
        LogDebug("Succeed-------");
        ShowEffect("boomstar");
        gameUI->ShowSaveBtn();
    } else {
        gameUI->OfferFruit();
    }
    Sounds().PlayRightSound();
    ShowEffect("BlinStar");
    LoadJuicer(kNoFruit);
    showFacial(Reaction::Right);
    ++completejuice;
}

void juicegameC::ResetGame() {
    Sounds().PlayWrongSound();
    showFacial(Reaction::Wrong);
    Sounds().PlaySound("refresh");
    // The layers stay until the wobble is over. Then the whole glass is emptied, not just the
    // layer that spilled, and pouring starts again from layer 1.
    Wobble(*cupTrans).Then(this, &juicegameC::EmptyGlass);
}

void juicegameC::EmptyGlass() {
    LoadJuicer(kNoFruit);
    machine_->Empty();
    completejuice = 1;
    gameUI->ReStartGame();
}

void juicegameC::showFacial(Reaction reaction) {
    ShowWorldFace(Child("juicegame/facial"), reaction, *gameUI->commonfacial);
}

// The ice.

void juicegameC::ShowIceGame(Color color) {
    Child("juicegame").Hide();
    // Captures the colour by value, as it runs from the sequence long after ShowIceGame has
    // returned.
    const auto blend = [this, color] {
        for (const Object* layer : machine_->Layers()) PictureOf(*layer).color = color;
    };
    Sequence(this)
        .Append(tween::LocalMoveY(cupTrans, kLiftedY, kLiftSeconds))
        .Call(this, [] { Sounds().PlaySound("stir"); })
        .Append(Swirl(*cupTrans))
        .Call(this, blend)
        .Append(tween::LocalMoveY(cupTrans, kOnCoasterY, kLiftSeconds))
        .Call(this, &juicegameC::OfferIce);
}

void juicegameC::OfferIce() {
    Child("icegame").Show();
    ShowTapTip("fruitIceTip", Child("icegame/icecup"));
}

void juicegameC::GenerateIceClick(SpriteTouch& iceCup) {
    const int ordered = ItemNumber(gameUI->demandInfo.ice);
    Object& cube = TipOutCube(iceCup, iceCup.Child("ice"), cupTrans->Child("ice"), ordered, kIce);
    cube.SetLocalScale(RandomFloat(kSmallestCube, 1));
    // Comes with each cube, so the player may stop before the ordered number is reached. EndIce
    // judges the count.
    gameUI->ShowSaveBtn();
}

int juicegameC::CubeCount() const { return CubesIn(cupTrans->Child("ice")); }

// The decoration and the straw.

void juicegameC::ShowDecorGame() {
    Child("icegame").Hide();
    gameUI->OfferDecorations();
}

void juicegameC::ShowDecorGame(int decoration) {
    SinkCubes(cupTrans->Child("ice"));
    Child("decorgame").Show();
    Object& decor = Child("decorgame/decor");
    SetPicture(decor, "juice_decor", decoration);
    // Decorations 3, 4 and 5 are drawn at this order. The others keep the order they have.
    if (PerchesOnRim(decoration)) PictureOf(decor).order = kBeforeGlassOrder;
    decor.SetLocalPosition(kSwingStart);
    tween::LocalMoveX(decor, -kSwingStart.x, DecorMeter::kSweepSeconds).Eased(Ease::Linear).Yoyo();
}

void juicegameC::ShowStrawGame() {
    Object& decor = Child("decorgame/decor");
    // Without this the decoration would go on swinging while it falls. Its x stays where the swing
    // was stopped, and only y changes.
    tween::Kill(decor);
    tween::LocalMoveY(decor, kRimY, kDropSeconds).Then(this, &juicegameC::FixDecoration);
}

void juicegameC::FixDecoration() {
    Object& decor = Child("decorgame/decor");
    PictureOf(decor).sortingLayer = SortingLayer::Default;
    // From here on the decoration belongs to the glass and moves with it.
    decor.SetParent(cupTrans.Get());
    gameUI->OfferStraws();
}

void juicegameC::SetStraw(int straw) { PutInStraw(*cupTrans, "juice_straw", straw); }

void juicegameC::SaveJuice() {
    // The camera must be aimed and limited to the "shot" layer before Photograph takes the picture
    // that is served.
    AimCameraAt(cupTrans->Child("shotArea"));
    CameraLayers() = {"shot"};
    Serve(Photograph());
}

}  // namespace hall
