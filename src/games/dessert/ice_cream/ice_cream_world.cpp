/*
 * Moves the cup, scoops, topping and topper of one ice cream and reports to UI_icegame when a step
 * has a result. Clicks and drags start a tween or timer whose callback finishes the job:
 * CreamOpenClick leads to LandScoop, and toppingMachineEndDrag to Squirt and then LandTopping.
 * completeCream picks the slot for the next scoop, and totalCream later finds the top scoop, which
 * carries the topping. The topper is placed from the topping, so the later steps depend on the
 * earlier ones.
 */
#include "games/dessert/ice_cream/ice_cream_world.h"

#include <algorithm>

#include "engine/input/input.h"
#include "framework/guidance/vibration_manager.h"
#include "framework/timers/schedule_manager.h"
#include "framework/utilities/transform_extension.h"
#include "games/dessert/ice_cream/conveyor.h"
#include "games/dessert/ice_cream/ice_cream_pieces.h"
#include "games/dessert/ice_cream/ice_cream_ui.h"
#include "games/frame/sprinkles.h"
#include "kit/cues.h"
#include "kit/pictures.h"
#include "kit/shaker/shaker.h"
#include "kit/touch/sprite_touch.h"

namespace hall {
namespace {

constexpr int kCups = 5;
constexpr float kMoveSeconds = 0.5F;

constexpr Vec2 kScoopStart{0, 3};
constexpr float kScoopStartScale = 0.5F;

constexpr float kMachineRestY = 6.65F;
// This and the two offsets below are meant for a world at scale 1 and are multiplied by its scale
// where they are used. At 0.8 the machine stops 4.48 above the scoop.
constexpr float kMachineAboveScoop = 5.6F;
constexpr Vec2 kToppingOnScoop{0, 0.3F};
constexpr Vec2 kTopperOnTopping{-0.34F, 0.3F};

constexpr Score kNearTheMiddle{.stars = 1, .coins = 10, .reaction = Reaction::Near};
// Narrowest zone first, each with its picture suffix and score. The two wider zones pay the same
// and differ only in the picture.
constexpr AimZone kToppingZones[] = {
    {0.2F, "_4", {.stars = 1.5F, .coins = 20}},
    {0.3F, "_3", kNearTheMiddle},
    {0.5F, "_2", kNearTheMiddle},
};

}  // namespace

void icegameC::Describe(Schema<icegameC>& schema) {
    schema.Inherit<MiniGameWorld>()
        .Handler("cupSpriteClick", &icegameC::cupSpriteClick)
        .Handler("CreamOpenClick", &icegameC::CreamOpenClick);
}

void icegameC::Start() {
    MiniGameWorld::Start();
    iceTrans = Child("ice");
    gameUI = uiContainer->Get<UI_icegame>();
    Machine().Get<SpriteDrag>().OnEndDragAction.Add(this, &icegameC::toppingMachineEndDrag);
    Self().Get<Shaker>("decorgame/decor").onShowUI.Add(this, &icegameC::ShowUI);
}

// The cup.

void icegameC::StockShelf(int cups) {
    for (int cup = 1; cup <= std::min(cups, kCups); ++cup) Child(Text("cupgame/ice_shelf/", cup)).Show();
}

// The number goes along with the dragged cup, and icedropItem hands it to SetChooseShapeEnd when
// the cup is dropped on the table.
void icegameC::cupSpriteClick(SpriteTouch& cup) {
    const int number = ItemNumber(cup.Self().name);
    const Vec2 finger = ScreenToWorld(Service<Input>().Position());
    Self().Get<icedropItem>("spritedrag").PickUp(number, Art("ice_creamcup", number), finger);
}

// The scoops.

movecream& icegameC::Conveyor() const { return Self().Get<movecream>("creamgame/choosecream"); }

Object& icegameC::Slot(int number) const { return iceTrans->Child(Text("cream/", number)); }

void icegameC::ShowCreamGame(int scoops) {
    Child("cupgame").Hide();
    Child("creamgame").Show();
    totalCream = scoops;
}

void icegameC::CreamOpenClick(SpriteTouch& tub) {
    VibrationManager::Instance().PlaySingleVibration();
    // The belt decides, not the click: a tub that isn't under the scoop gives kNoFlavor, and
    // nothing is taken.
    const int flavor = Conveyor().GetChooseCream(tub.Self().name);
    if (flavor == movecream::kNoFlavor) return;

    // Only this tub need wait for the scoop to land: the next one takes longer than that to come within reach.
    tub.SetEnabled(false);
    Sounds().PlaySound("icecream");
    // Noted at take-off, repeats included; EndScooping compares this list with the order.
    allchoosecream.push_back(Text(flavor));

    Object& scoop = Child("creamgame/machine/cream").Copy(&Child("creamgame"));
    SetPicture(scoop, "ice_creamball", flavor);
    scoop.SetLocalScale(kScoopStartScale);
    scoop.SetLocalPosition(kScoopStart);
    scoop.Show();
    tween::Scale(scoop, 1, kMoveSeconds);
    // The slot number isn't captured, and LandScoop reads completeCream again. That works because
    // no second scoop takes off before this one has landed.
    tween::Move(scoop, Slot(completeCream).Position(), kMoveSeconds).Then(this, [this, &scoop, &tub] {
        LandScoop(scoop, tub);
    });
}

void icegameC::LandScoop(Object& scoop, SpriteTouch& tub) {
    scoop.Hide();
    Object& slot = Slot(completeCream);
    PictureOf(slot).sprite = PictureOf(scoop).sprite;
    ShowEffect("boom", slot.Position());
    slot.Show();
    // In an order of two, the first landing raises completeCream from 1 to 2, and the second finds
    // it equal to totalCream and ends the step. It stays there, so it never points past the last
    // slot.
    if (completeCream == totalCream) {
        gameUI->ShowSaveBtn();
        Hide(Conveyor());
    } else {
        ++completeCream;
        tub.SetEnabled(true);
    }
}

// The topping.

void icegameC::ShowToppingGame() {
    Child("creamgame").Hide();
    Child("toppinggame").Show();
}

void icegameC::SetChooseTopping(int topping) {
    chooseTopping = topping;
    // The machine may be dragged once it has a topping, until toppingMachineEndDrag accepts an aim
    // and turns the drag off.
    Machine().Get<SpriteDrag>().SetEnabled(true);
    SetPicture(Machine().Child("open"), "ui_ice_topping", topping);
    ShowSwipeTip("icetoppingTip", Machine().Child("open"), kLeftwards);
}

void icegameC::LateUpdate() {
    // Undoes the vertical part of a drag, so the machine only slides sideways at its rest height.
    if (canmovetoppingmachine) TransformExtension::SetLocalPosY(Machine(), kMachineRestY);
}

void icegameC::toppingMachineEndDrag() {
    const std::optional<Aim> aim = Aim::Of(Machine(), "ice");
    // Without an aim the drag stays enabled, and the player can try again.
    if (!aim) return;
    // Kept for LandTopping, which runs only after the descent and the squirt.
    aim_ = *aim;
    VibrationManager::Instance().PlaySingleVibration();
    Machine().Get<SpriteDrag>().SetEnabled(false);
    // Must be cleared before the tween starts, or LateUpdate would keep putting the machine back
    // at its rest height during the descent.
    canmovetoppingmachine = false;
    const float height = Slot(totalCream).Position().y + kMachineAboveScoop * Self().LocalScale().x;
    tween::MoveY(Machine(), height, kMoveSeconds).Then(this, &icegameC::Squirt);
}

void icegameC::Squirt() {
    OpenNozzle(Machine().Child("topping"), chooseTopping);
    ScheduleManager::Schedule({this, &icegameC::LandTopping}, kSquirtSeconds);
}

void icegameC::LandTopping() {
    Sounds().PlaySound("sauce");
    Object& topping = iceTrans->Child("topping");
    if (const AimZone* zone = aim_.ZoneAmong(kToppingZones)) {
        SetPicture(topping, "ice_topping", chooseTopping, zone->picture);
        // The zone sets what can be earned, and IsOrdered decides whether it is earned.
        gameUI->Judge(IsOrdered(chooseTopping, gameUI->demandInfo.topping), zone->score);
    }
    aim_.Lean(topping);
    topping.SetPosition(Slot(totalCream).Position() + kToppingOnScoop * Self().LocalScale().x);
    topping.Show();

    Machine().Child("topping").Hide();
    tween::MoveY(Machine(), kMachineRestY, kMoveSeconds);
    gameUI->ShowSaveBtn();
}

// Candies.

void icegameC::Showdecorgame() {
    Child("toppinggame").Hide();
    Child("decorgame").Show();
}

void icegameC::SetDecorCandy(int candy) { FillShaker(Child("decorgame/decor"), "ice_candies", candy); }

void icegameC::SaveDecor() { BakeSolid(iceTrans->Child("ColSprite")); }

// The candies picked are not kept in a list, so finished shakes are counted here.
void icegameC::ShowUI() { gameUI->OfferAnotherShake(*gameUI->candyScroll, ++candyNum); }

// The topper.

void icegameC::SetchooseDecorate(int topper) {
    Sounds().PlayChooseSound();
    ShowEffect("SparkleyellowFullScreen");
    Object& decor = iceTrans->Child("decor");
    // Needs the topping's final position, so LandTopping must have run. Another pick just replaces
    // the picture.
    decor.SetPosition(iceTrans->Child("topping").Position() + kTopperOnTopping * Self().LocalScale().x);
    SetPicture(decor, "creamdecor", topper);
    gameUI->ShowSaveBtn();
}

}  // namespace hall
