/*
 * Shows the coffee being made: the machine pours coffee and syrups, ice tips into the glass, cream
 * and ice cream go on top, and a cup replaces the glass. The screen calls in with each choice or
 * measured amount, and the world plays the movement. When a movement must end before the game goes
 * on, its closing callback tells the screen. The stages "coffeegame", "icegame", "creamgame" and
 * "icecreamgame" are shown and hidden in turn around the same drink, which gathers everything
 * added to it.
 */
#include "games/savoury/coffee/coffee_world.h"

#include "engine/motion/tween_player.h"
#include "framework/guidance/vibration_manager.h"
#include "framework/timers/schedule_manager.h"
#include "framework/utilities/transform_extension.h"
#include "games/frame/blob_piper.h"
#include "games/frame/ice_cubes.h"
#include "games/savoury/coffee/coffee_ui.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

// Heights to which the fill rises, so the less negative number is the fuller glass.
constexpr ByAmount<float> kCoffeeY{.tooLittle = -2, .right = -1.7F, .tooMuch = -1.5F};
constexpr ByAmount<float> kSyrupDepth{.tooLittle = 0.1F, .right = 0.2F, .tooMuch = 0.3F};
constexpr float kCoffeeSeconds = 1;
constexpr float kSyrupSeconds = 0.5F;

constexpr float kIceDelay = 2;
constexpr IceManner kIce{.rockSeconds = 0.3F, .enough = "Sparkleyellow"};

constexpr float kMoveSeconds = 0.5F;
constexpr float kToppingY = -0.3F;
constexpr float kMachineDownY = 5.13F;
constexpr float kScoopSeconds = 1;
/// From the top layer's origin, which lies well below its surface.
constexpr float kScoopAboveDrink = 2.8F;
constexpr float kScoopAboveBlob = 0.38F;

/// Latte, mocha, filter coffee and espresso.
const std::map<int, Color> kindColor{{1, Color::Bytes(185, 122, 87)},
                                     {2, Color::Bytes(97, 34, 27)},
                                     {3, Color::Bytes(77, 47, 36)},
                                     {4, Color::Bytes(38, 13, 2)}};
/// Milk, chocolate, coconut, caramel, vanilla, honey and banana.
const std::map<int, Color> sauceColor{{1, Color::Bytes(255, 255, 255)}, {2, Color::Bytes(109, 53, 45)},
                                      {3, Color::Bytes(255, 253, 240)}, {4, Color::Bytes(218, 137, 64)},
                                      {5, Color::Bytes(255, 243, 207)}, {6, Color::Bytes(255, 195, 13)},
                                      {7, Color::Bytes(255, 236, 148)}};

}  // namespace

void coffeegameC::Describe(Schema<coffeegameC>& schema) {
    schema.Inherit<MiniGameWorld>()
        .Handler("GenerateIceCube", &coffeegameC::GenerateIceCube)
        .Handler("iceOpenSpriteClick", &coffeegameC::iceOpenSpriteClick);
}

void coffeegameC::Start() {
    MiniGameWorld::Start();
    coffeeTrans = Child("coffee");
    gameUI = uiContainer->Get<UI_coffeegame>();
    // The player decides when the can runs out, so the screen learns from this event that the
    // cream is done.
    Can().onEmpty.Add(this, [this] { gameUI->ShowSaveBtn(); });
}

// Coffee and syrups.

void coffeegameC::SetCoffeeKind(int kind) {
    // The map knows kinds 1 to 4, and looking up another one throws. A new kind needs a colour
    // there first.
    PictureOf(Glass("mask/fill")).color = kindColor.at(kind);
    PictureOf(Child("coffeegame/machine/flow")).color = kindColor.at(kind);
}

void coffeegameC::SetCoffeeCount(Amount amount) {
    OpenTap();
    splashing_.Start();
    humming_.Start();
    // The tap and both sounds last exactly as long as the fill rises, which is one second for
    // every amount.
    tween::LocalMoveY(Glass("mask/fill"), kCoffeeY[amount], kCoffeeSeconds).Then(this, [this] {
        splashing_.Stop();
        humming_.Stop();
        ShutTap();
    });
}

void coffeegameC::SetChooseSauce(int syrup) {
    chooseSauce.push_back(syrup);
    PictureOf(SyrupLayer()).color = sauceColor.at(syrup);
}

void coffeegameC::SetSauceCount(Amount amount) {
    // Not when it is chosen: the coffee may still be running then.
    PictureOf(Child("coffeegame/machine/flow")).color = sauceColor.at(chooseSauce.back());
    OpenTap();
    Sounds().PlaySound("water");
    tween::LocalMoveY(SyrupLayer(), kSyrupDepth[amount], kSyrupSeconds).Then(this, [this] {
        // After the last syrup this call only schedules the ice stage, so the machine is still in
        // view when the tap shuts on the next line.
        gameUI->CheckSauceComplete();
        ShutTap();
    });
}

void coffeegameC::OpenTap() {
    Self().Get<TweenPlayer>("coffeegame/machine/open").Play();
    // The flow has no colour of its own choosing: both callers see to it that it is coloured
    // before the tap opens.
    Child("coffeegame/machine/flow").Show();
    VibrationManager::Instance().PlaySingleVibration();
}

void coffeegameC::ShutTap() {
    Self().Get<TweenPlayer>("coffeegame/machine/open").Pause();
    Child("coffeegame/machine/flow").Hide();
}

// The ice.

void coffeegameC::ShowIceCubeGame() {
    const auto bringIce = [this] {
        ShowTapTip("coffeeIceTip", Child("icegame/iceglass"));
        Child("coffeegame").Hide();
        Child("icegame").Show();
    };
    // The screen is already at its ice step during this wait, but the coffee stage stays until the
    // two seconds are over.
    ScheduleManager::Schedule({this, bringIce}, kIceDelay);
}

void coffeegameC::GenerateIceCube(SpriteTouch& iceGlass) {
    TipOutCube(iceGlass, Child("icegame/singlecube"), Glass("icecube"), ItemNumber(gameUI->demandInfo.ice), kIce);
    // Offered from the first cube on, not at the ordered number. The player chooses when to stop,
    // and the cubes are counted when Save is pressed.
    gameUI->ShowSaveBtn();
}

int coffeegameC::Cubes() const { return CubesIn(Glass("icecube")); }

// Cream and ice cream.

void coffeegameC::MakeRoomForTopping() {
    SinkCubes(Glass("icecube"));
    tween::LocalMoveY(coffeeTrans, kToppingY, kMoveSeconds);
    Child("icegame").Hide();
}

BlobPiper& coffeegameC::Can() const { return Self().Get<BlobPiper>("creamgame/cream"); }

void coffeegameC::ShowCreamGame() {
    MakeRoomForTopping();
    Child("creamgame").Show();
}

void coffeegameC::SetchooseCream(int cream) {
    Can().Fill("coffee_cream", cream);
    ShowSwipeTip("coffeecreamTip", Can().Self(), kLeftwards);
}

void coffeegameC::ShowIcecreamGame() {
    MakeRoomForTopping();
    Child("creamgame").Hide();
    Child("icecreamgame").Show();
}

void coffeegameC::SetChooseIcecream(int icecream) {
    Object& machine = Child("icecreamgame/machine");
    SetPicture(machine.Child("open"), "coffee_icecream", icecream, "_1");
    SetPicture(machine.Child("icecream"), "coffee_icecream", icecream);
    SetPicture(Glass("icecream"), "coffee_icecream", icecream);
    // Pressing the button switches it off again, so each choice of ice cream gives one scoop.
    machine.Get<SpriteTouch>("open").SetEnabled(true);
    tween::LocalMoveY(machine, kMachineDownY, kMoveSeconds);
}

void coffeegameC::iceOpenSpriteClick(SpriteTouch& button) {
    // Comes first so that a second press cannot start another scoop during the second that this
    // one takes to fall.
    button.SetEnabled(false);
    button.Self().Get<TweenPlayer>().Pause();
    Sounds().PlaySound("icecream");
    // Must come before the movement, which reads the position of the glass's scoop as its goal.
    RestScoopOnCream();

    Object& scoop = Child("icecreamgame/machine/icecream");
    tween::Scale(scoop, 1, kScoopSeconds);
    tween::Move(scoop, Glass("icecream").Position(), kScoopSeconds).Then(this, [this] {
        // The glass's own scoop takes over at the spot where the machine's scoop stopped.
        Child("icecreamgame/machine/icecream").Hide();
        Glass("icecream").Show();
        gameUI->ShowSaveBtn();
    });
}

void coffeegameC::RestScoopOnCream() {
    // The scoop rests on whichever is higher, the drink or the topmost blob. With the top layer at
    // -2 the drink gives 0.8; a blob at 0.6 gives 0.98 and wins. Without cream the loop finds
    // nothing and 0.8 stands.
    float y = Glass("mask/fill/1/2").Position().y + kScoopAboveDrink;
    for (const Object* blob : Glass("cream").Children()) y = std::max(y, blob->Position().y + kScoopAboveBlob);
    TransformExtension::SetPosY(Glass("icecream"), y);
}

// The cup.

void coffeegameC::ShowCupGame() {
    for (const char* stage : {"icegame", "creamgame", "icecreamgame"}) Child(stage).Hide();
}

// May run again for every cup the player tries. After the first, the hiding steps change nothing
// more and the cup just gets its new picture.
void coffeegameC::SetChooseCup(int cup) {
    Sounds().PlayChooseSound();
    for (Object* cube : Glass("icecube").Children()) cube->Hide();
    ShowEffect("SparkleyellowFullScreen");
    SetPicture(Glass("cup"), "coffee_cup", cup);
    // Switches off the drink's picture but leaves the object itself in place.
    PictureOf(*coffeeTrans).SetEnabled(false);
    Glass("bg").Hide();
}

void coffeegameC::SaveCoffee() {
    // The camera is turned to the cup before the photograph that gets served is taken.
    AimCameraAt(Glass("cup"));
    Serve(Photograph());
}

}  // namespace hall
