/*
 * Carries out the popsicle's steps on stage and reports back to UI_popsicle. Each flavour makes
 * one round: SetFlavorColor prepares the machine, lowers the canister and arms it, and the machine
 * answers with LayerFilled or, on an overflow, with ResetGame. completeflavor and totalflavor
 * steer that round, so SetTotalFlavor must come before the first SetFlavorColor. The freezing is a
 * chain of callbacks from ShowFreezegame to Freeze; saving then leads through SavePopsicle and
 * TurnOver to FinalSave.
 */
#include "games/dessert/popsicle/popsicle_world.h"

#include <array>

#include "engine/input/input.h"
#include "games/dessert/popsicle/popsicle_ui.h"
#include "games/frame/sprinkles.h"
#include "games/frame/world_face.h"
#include "kit/cues.h"
#include "kit/pictures.h"
#include "kit/shaker/shaker.h"

namespace hall {
namespace {

constexpr std::array allflavorColor{
    Color::Bytes(251, 62, 88),    // strawberry
    Color::Bytes(255, 217, 8),    // lemon
    Color::Bytes(180, 113, 251),  // grape
    Color::Bytes(33, 153, 254),   // blueberry
    Color::Bytes(137, 84, 66),    // chocolate
    Color::Bytes(252, 250, 212),  // banana
    Color::Bytes(252, 239, 238),  // coconut
    Color::Bytes(198, 237, 93),   // kiwi
    Color::Bytes(248, 141, 192),  // peach
    Color::Bytes(143, 233, 255),  // mint
};

/// The levels of a popsicle of one, two or three flavours.
struct Filling {
    float firstLayer;
    float laterLayers;
    /// The last layer, topped up.
    float brim;
};
// The row is the number of flavours less one. With three, the first layer is right at -1.94 and
// the others at 0.6, and the last is then lifted to 1.2. With one, the layer goes from -0.75 to 0
// and the middle value isn't read.
constexpr std::array<Filling, 3> kFillings{{{-0.75F, 0, 0}, {-1.56F, 0.8F, 1.4F}, {-1.94F, 0.6F, 1.2F}}};
/// By layer.
constexpr std::array kOverflowLevels{0.0F, 0.9F, 0.7F};

constexpr Vec2 kOnRack{0, -0.8F};
constexpr Vec2 kInMachine{0, -1.3F};
/// High enough for the stick to swing down into the dish.
constexpr Vec2 kAboveDish{0, 0.55F};

constexpr float kCanisterDownY = 2;
constexpr float kCanisterUpY = 2.48F;
constexpr float kCanisterSeconds = 0.5F;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.5F;

constexpr float kFreezerDownY = 4.5F;
constexpr float kFreezerAwayY = 16;
constexpr float kGlassDownY = -5.14F;
constexpr float kFreezerSeconds = 1;
constexpr float kChillOpacity = 0.8F;
constexpr float kTurnSeconds = 1;

}  // namespace

void popsicleC::Wake() {
    MiniGameWorld::Wake();
    // Found in Wake and not in Start, because UI_popsicle::Start already reaches for it through
    // SetTotalFlavor.
    popsicleTrans = Child("popsicle");
}

void popsicleC::Start() {
    MiniGameWorld::Start();
    gameUI = uiContainer->Get<UI_popsicle>();
    machine_ = Self().Get<LayerPour>("flavorgame/machine");
    machine_->onFilled.Add(this, &popsicleC::LayerFilled);
    machine_->onSpilled.Add(this, &popsicleC::ResetGame);
    machine_->limits = {kOverflowLevels.begin(), kOverflowLevels.end()};
    Self().Get<Shaker>("decorgame/decor").onShowUI.Add(this, &popsicleC::decorShowUI);
}

// The flavours.

void popsicleC::SetTotalFlavor(int count) {
    totalflavor = count;
    popsicleTrans->Child(Text("line", count)).Show();
}

void popsicleC::ShowFlavorGame() {
    Child("flavorgame/bottom").Hide();
    Show(*machine_);
    popsicleTrans->SetLocalPosition(kInMachine);
}

float popsicleC::GetSucceedPos() const {
    // Throws when totalflavor is 0 or above 3, so the order's count must have been set.
    const Filling& filling = kFillings.at(totalflavor - 1);
    return completeflavor == 1 ? filling.firstLayer : filling.laterLayers;
}

void popsicleC::SetFlavorColor(int flavor) {
    // The guide line for this layer: the second of three flavours has "line3/2". Flavours count
    // from 1 and the colours from 0, so flavour 1 takes the first colour.
    Object& mark = popsicleTrans->Child(Text("line", totalflavor, "/", completeflavor));
    machine_->Prepare(completeflavor, GetSucceedPos(), allflavorColor.at(flavor - 1), mark);

    Object& canister = machine_->Child("flavor");
    SetPicture(canister, "popsicle_flavor_", flavor);
    // It may still be on its way up.
    tween::Kill(canister);
    tween::LocalMoveY(canister, kCanisterDownY, kCanisterSeconds).Then(this, [this] {
        // Armed only when the canister is down, so that nothing can be poured while it is still
        // moving.
        machine_->Arm();
        ShowTapTip("popsicleFlavorTip", machine_->Child("open"));
    });
}

// Runs after each layer that ends at the right level. With two flavours, the first call finds 1
// against 2, offers the list again and lifts the canister; the second finds 2 against 2, tops up
// the layer and shows the save button.
void popsicleC::LayerFilled() {
    if (completeflavor == totalflavor) {
        LogDebug("Succeed-------");
        FillFlavor();
        gameUI->ShowSaveBtn();
    } else {
        Show(*gameUI->flavorScroll);
        tween::LocalMoveY(machine_->Child("flavor"), kCanisterUpY, kCanisterSeconds);
    }
    Sounds().PlayRightSound();
    if (Service<Input>().Held()) ShowEffect("heart");
    showFacial(Reaction::Right);
    // Counted up last, because the comparison above needs the number of the layer just poured.
    // After the final layer it stands one past totalflavor, until a new game starts.
    ++completeflavor;
}

void popsicleC::FillFlavor() {
    // Only the last layer is moved. With two flavours it rises from about 0.8, where the pouring
    // was right, to 1.4.
    machine_->LayerAt(totalflavor).SetLocalPosition({0, kFillings.at(totalflavor - 1).brim});
}

void popsicleC::ResetGame() {
    showFacial(Reaction::Wrong);
    Sounds().PlayWrongSound();
    // The clearing waits for the end of the wobble, so that the player sees which mould ran over
    // before it vanishes.
    tween::Rotate(popsicleTrans, kWobbleDegrees, kWobbleSeconds).Yoyo(4).Then(this, &popsicleC::ClearAway);
}

// Puts the stage back as it was before the mould was chosen: canister up, layers gone, counter at
// 1, rack shown. The popsicle stays hidden until the next mould is dropped, when SetChooseShape
// shows it. The screen is told last, when all is ready for a new mould.
void popsicleC::ClearAway() {
    machine_->Child("flavor").SetLocalPosition({0, kCanisterUpY});
    machine_->Empty();
    completeflavor = 1;
    Hide(*machine_);
    Child("flavorgame/bottom").Show();
    popsicleTrans->Hide();
    popsicleTrans->SetLocalPosition(kOnRack);
    gameUI->RestartGame();
}

void popsicleC::showFacial(Reaction reaction) {
    ShowWorldFace(Child("flavorgame/facial"), reaction, *gameUI->commonfacial);
}

// The sprinkles.

void popsicleC::ShowDecorGame() {
    popsicleTrans->SetLocalPosition(kOnRack);
    Child("flavorgame").Hide();
    Child("decorgame").Show();
    popsicleTrans->Child("bottom").Show();
}

void popsicleC::SetDecorCandy(int decoration) {
    Object& shaker = Child("decorgame/decor");
    FillShaker(shaker, "popsicle_decor", decoration);
    ShowSwipeTip("popsicleDecorTip", shaker, kLeftwards);
}

void popsicleC::decorShowUI() { gameUI->OfferAnotherShake(*gameUI->decorScroll, gameUI->chooseDecor.size()); }

void popsicleC::SaveDecor() {
    AimCameraAt(*popsicleTrans);
    BakeSolid(popsicleTrans->Child("ColSprite"));
}

// The freezer.

void popsicleC::ShowFreezegame() {
    Child("decorgame").Hide();
    Child("freezegame").Show();
    // One after the other: a second for the freezer, a second for its glass, and only then does
    // Freeze start the timing bar.
    Sequence(this)
        .Append(tween::LocalMoveY(Child("freezegame/machine"), kFreezerDownY, kFreezerSeconds))
        .Append(tween::LocalMoveY(Child("freezegame/machine/glass"), kGlassDownY, kFreezerSeconds))
        .Call(this, &popsicleC::Freeze);
}

void popsicleC::Freeze() {
    freezing_.Start();
    Child("freezegame/machine/snow").Show();
    gameUI->ShowSaveBtn();
    progressC& bar = *gameUI->progress;
    // Must come before GetFinalPointTime is read, since both fades below take their length from
    // this bar.
    bar.GenerateAmount();
    tween::Fade(PictureOf(Child("freezegame/machine/glass/blue")), kChillOpacity, bar.GetFinalPointTime());
    // Kept in a field because the player may stop the freezer before the fade is over.
    // SavePopsicle then kills it and sets the ice to its full colour at once.
    frosting_ = tween::Fade(PictureOf(popsicleTrans->Child("ice")), 1, bar.GetFinalPointTime());
}

void popsicleC::SavePopsicle() {
    freezing_.Stop();
    Child("freezegame/machine/snow").Hide();
    frosting_.Kill();
    PictureOf(popsicleTrans->Child("ice")).color = kWhite;
    // The mould's own pictures are switched off one by one. Hiding popsicleTrans itself would take
    // the ice, stick and sprinkles with it, as they are its children.
    PictureOf(*popsicleTrans).SetEnabled(false);
    PictureOf(popsicleTrans->Child("bg")).SetEnabled(false);
    popsicleTrans->Child("bottom").Hide();
    Child("dish").Show();
    tween::LocalMoveY(Child("freezegame/machine"), kFreezerAwayY, kFreezerSeconds).Then(this, &popsicleC::TurnOver);
}

void popsicleC::TurnOver() {
    tween::LocalMove(popsicleTrans, kAboveDish, kTurnSeconds);
    // The move and the turn last equally long, so the popsicle is also in place over the dish when
    // the turn ends. Only then is the camera aimed for the final save.
    tween::Rotate(popsicleTrans, 180, kTurnSeconds).Then(this, [this] {
        LogDebug("GameSucceed");
        AimCameraAt(popsicleTrans->Child("shotArea"));
        FinalSave();
    });
}

}  // namespace hall
