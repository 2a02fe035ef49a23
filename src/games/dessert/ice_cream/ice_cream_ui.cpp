/*
 * Runs the ice cream order as a chain of steps held in currentStep: cup, scoops, topping, candies,
 * topper. A step ends through the save handler registered under its name, except the cup, which
 * ends when it is dropped. The handlers here set the order of the steps, while icegameC moves the
 * objects and calls back when a result is ready. The topping is judged over there, since its score
 * depends on the aim.
 */
#include "games/dessert/ice_cream/ice_cream_ui.h"

#include "framework/levels/food_data.h"
#include "framework/timers/schedule_manager.h"
#include "games/dessert/ice_cream/conveyor.h"
#include "games/dessert/ice_cream/ice_cream_world.h"
#include "kit/cues.h"

namespace hall {
namespace {

// With the topping's best 1.5 stars these make 3 stars: 0.5 + 1 + 1.5. Candies and topper are not
// in the order and are not judged.
constexpr Score kRightCup{.stars = 0.5F, .coins = 5};
constexpr Score kRightScoops{.stars = 1, .coins = 5};
constexpr float kAdmireCupSeconds = 1;

}  // namespace

void UI_icegame::Describe(Schema<UI_icegame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("toppingScroll", &UI_icegame::toppingScroll)
        .Field("candyScroll", &UI_icegame::candyScroll)
        .Field("decorateScroll", &UI_icegame::decorateScroll);
}

void UI_icegame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<icegameC>();
    InitializedInfo();

    toppingScroll->OnItemClicked.Add(this, &UI_icegame::topppingClick);
    candyScroll->OnItemClicked.Add(this, &UI_icegame::candyClick);
    candyScroll->OnTriggerLock.Add(this, &UI_icegame::candyTriggerLock);
    decorateScroll->OnItemClicked.Add(this, &UI_icegame::decorateClick);
    SellFrom(*decorateScroll, "Ice_decorateLock_", "choosedecorate");

    // These names must match the values given to currentStep, down to the three p's in
    // choosetoppping.
    OnSave("choosecream", &UI_icegame::EndScooping);
    OnSave("choosetoppping", &UI_icegame::EndTopping);
    OnSave("choosedecor", &UI_icegame::EndSprinkling);
    OnSave("choosedecorate", &UI_icegame::Finish);
}

void UI_icegame::InitializedInfo() {
    demandInfo = FoodData::Instance().GeticeInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("ice_creamcup", demandInfo.cup)
                  .Add("ice_creamball", demandInfo.cream)
                  .Add("ice_topping", demandInfo.topping),
              demandInfo.reward);
}

void UI_icegame::OpenLists() {
    OpenUpTo(*toppingScroll, demandInfo.topping, "Lock_icetopping");
    // The conveyor reads this count once, in its Start, so it must be set before ShowCreamGame
    // shows the belt.
    gameC->Conveyor().SetCreamLock(OpenCount(demandInfo.cream, "Lock_icecream"));
    gameC->StockShelf(OpenCount(demandInfo.cup, "Lock_icecup"));
}

// The cup.

void UI_icegame::BeginGame() {
    ShowDragTip("iceshapeTip", gameC->Child("cupgame/ice_shelf/1"), gameC->iceTrans->Position());
}

void UI_icegame::SetChooseShapeEnd(int cup) {
    JudgeAloud(IsOrdered(cup, demandInfo.cup), kRightCup);
    // Changed at once and not after the pause: icedropItem ignores a cup unless the step is
    // choosecup, so a second cup can't be judged in the meantime.
    currentStep = "choosecream";
    ScheduleManager::Schedule({this, &UI_icegame::BeginScooping}, kAdmireCupSeconds);
}

// The scoops.

void UI_icegame::BeginScooping() { gameC->ShowCreamGame(static_cast<int>(demandInfo.cream.size())); }

void UI_icegame::EndScooping() {
    gameC->ShowToppingGame();
    SlideIn(*toppingScroll);
    currentStep = "choosetoppping";
    // The scoops are judged together as one list, not as they are picked.
    Judge(MeetsOrder(gameC->GetchooseCream(), demandInfo.cream), kRightScoops);
}

// The topping.

void UI_icegame::topppingClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetChooseTopping(item);
    Hide(*toppingScroll);
}

void UI_icegame::EndTopping() {
    gameC->Showdecorgame();
    SlideIn(*candyScroll);
    currentStep = "choosedecor";
}

// Candies.

void UI_icegame::candyClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetDecorCandy(item);
    Hide(*candyScroll);
    // Bakes in what earlier rounds left on the ice cream.
    gameC->SaveDecor();
}

void UI_icegame::candyTriggerLock(int item, int /*lockType*/) { AskForAdvert(item); }

void UI_icegame::ADReward(const std::string& rewardName) {
    // The candy list takes a reward only during its own step; the base class is told in any step.
    if (currentStep == "choosedecor") UnlockReward(*candyScroll, rewardName);
    MiniGameUi::ADReward(rewardName);
}

void UI_icegame::EndSprinkling() {
    // No further pick follows the last round to bake its candies, so they are baked here.
    gameC->SaveDecor();
    gameC->Child("decorgame").Hide();
    Hide(*candyScroll);
    SlideIn(*decorateScroll);
    currentStep = "choosedecorate";
}

// The topper.

void UI_icegame::decorateClick(int item, int /*lastItem*/) { gameC->SetchooseDecorate(item); }

void UI_icegame::Finish() {
    Hide(*decorateScroll);
    gameC->SaveIce();
}

}  // namespace hall
