/*
 * Leads the player through the cupcake's steps, sliding in one list at a time and comparing each
 * choice with the order in `demandInfo`. Dropping a cup or clicking an item moves straight on,
 * while pouring, baking, sprinkling and the topper end through the handlers given to `OnSave`,
 * under the same names that `currentStep` takes. What happens to the cake itself is left to
 * `cupcakeC`, which calls back through `OfferCreams` and `OfferSprinkles` when it is ready for the
 * next list.
 */
#include "games/dessert/cupcake/cupcake_ui.h"

#include "engine/render/camera.h"
#include "framework/levels/food_data.h"
#include "games/dessert/cupcake/cupcake_pieces.h"
#include "games/dessert/cupcake/cupcake_world.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "kit/pictures.h"

namespace hall {
namespace {

// Four choices and two timings are judged. With all of them right these scores add up to 6 × 0.5 =
// 3 stars and 4 × 5 + 2 × 20 = 60 coins; the topper is not judged.
constexpr Score kRightChoice{.stars = 0.5F, .coins = 5};
constexpr Score kOnTime{.stars = 0.5F, .coins = 20};
constexpr Score kMistimed{.coins = 5, .reaction = Reaction::Near};

constexpr float kCupListY = -346;
constexpr float kLowListY = -420;

/// The name of the topper's advert reward.
constexpr const char* ADStr = "CakeRewardAD";

}  // namespace

void UI_cupcake::Describe(Schema<UI_cupcake>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("cakecupScroll", &UI_cupcake::cakecupScroll)
        .Field("flavorScroll", &UI_cupcake::flavorScroll)
        .Field("creamScroll", &UI_cupcake::creamScroll)
        .Field("decorScroll", &UI_cupcake::decorScroll)
        .Field("decorateScroll", &UI_cupcake::decorateScroll)
        .Field("progress", &UI_cupcake::progress);
}

void UI_cupcake::Start() {
    MiniGameUi::Start();
    // Fetched before the game begins, since `BeginGame` and the list handlers use it without a
    // check.
    gameC = gameContainer->Get<cupcakeC>();
    InitializedCakeInfo();

    cakecupScroll->OnItemBeginDrag.Add(this, &UI_cupcake::CakeBeginDrag);
    flavorScroll->OnItemClicked.Add(this, &UI_cupcake::favorClick);
    creamScroll->OnItemClicked.Add(this, &UI_cupcake::CreamClick);
    decorScroll->OnItemClicked.Add(this, &UI_cupcake::decorClick);
    decorateScroll->OnItemBeginDrag.Add(this, &UI_cupcake::DecorateBeginDrag);
    // The save name of the last step is passed here as well, so it has to match the one registered
    // below.
    SellFrom(*decorateScroll, "Cake_decorateLock_", "choosedecorate");

    OnSave("flavorgame", &UI_cupcake::EndPouring);
    OnSave("bakegame", &UI_cupcake::EndBaking);
    OnSave("decorgame", &UI_cupcake::EndSprinkling);
    OnSave("choosedecorate", &UI_cupcake::Finish);
}

void UI_cupcake::InitializedCakeInfo() {
    demandInfo = FoodData::Instance().GetCakeInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("cake_cup", demandInfo.cakecup)
                  .Add("cake_flavor", demandInfo.cakeflavor)
                  .Add("cake_cream", demandInfo.cream)
                  .Add("cake_decor", demandInfo.decors),
              demandInfo.cakeReward);
}

void UI_cupcake::OpenLists() {
    OpenUpTo(*cakecupScroll, demandInfo.cakecup, "Lock_cakecup");
    OpenUpTo(*flavorScroll, demandInfo.cakeflavor, "Lock_cakeflavor");
    OpenUpTo(*creamScroll, demandInfo.cream, "Lock_cakecream");
    // An order can ask for several sprinkles, so the number of open items is worked out from the
    // whole list and not from one item.
    const int decorLock = OpenCount(demandInfo.decors, "Lock_cakedecor");
    LogDebug("decorLock:--------------------- ", decorLock);
    ShowFirstItems(*decorScroll, decorLock);
}

// The cup.

void UI_cupcake::BeginGame() {
    SlideIn(*cakecupScroll, {.tip = "cakecupTip", .dragTo = gameC->CakeTrans->Position(), .y = kCupListY});
}

void UI_cupcake::CakeBeginDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    gameContainer->Get<cakeDropItem>("spriteDrag")
        .PickUp(item, Art("cake_ui_cup", item), ScreenToWorld(screenPosition));
}

void UI_cupcake::SetChooseCakeEnd(int cup) {
    Hide(*cakecupScroll);
    SlideIn(*flavorScroll, {.tip = "cakeflavortip", .y = kLowListY});
    // From here the next save belongs to the pouring, although the batter has yet to be chosen.
    currentStep = "flavorgame";
    JudgeAloud(IsOrdered(cup, demandInfo.cakecup), kRightChoice);
}

// The batter.

void UI_cupcake::favorClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    Hide(*flavorScroll);
    gameC->ShowmachineGame(item);
    Judge(IsOrdered(item, demandInfo.cakeflavor), kRightChoice);
}

void UI_cupcake::EndPouring() {
    // The flow is stopped before the timing is judged, so the batter stays at the level the player
    // saved.
    gameC->StopPouring();
    gameC->ShowBakeGame();
    JudgeTiming(*progress, kOnTime, kMistimed);
    currentStep = "bakegame";
}

// The oven.

void UI_cupcake::EndBaking() {
    gameC->TakeOutOfOven();
    if (!JudgeTiming(*progress, kOnTime, kMistimed, "fill")) LogDebug("failed--------");
    currentStep = "decorgame";
}

// Cream and sprinkles.

void UI_cupcake::OfferCreams() { SlideIn(*creamScroll, {.tip = "cakecreamTip", .y = kLowListY}); }

void UI_cupcake::CreamClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->ShowCreamGame(item);
    Hide(*creamScroll);
    Judge(IsOrdered(item, demandInfo.cream), kRightChoice);
}

void UI_cupcake::OfferSprinkles() { SlideIn(*decorScroll, {.tip = "cakedecorTip", .y = kLowListY}); }

void UI_cupcake::decorClick(int item, int /*lastItem*/) {
    // The click is recorded in `chooseDecor`, which the lines below and `EndSprinkling` rely on.
    TakeTurn(*decorScroll, item, demandInfo.decors, chooseDecor);
    // The button goes away until the new sprinkles have been shaken.
    HideSaveBtn();
    gameC->SetDecorCandy(item);
    // From the second choice on, the sprinkles already on the cake are made permanent before the
    // next ones fall. At the first choice the list holds one item, and there is nothing to keep
    // yet.
    if (chooseDecor.size() > 1) gameC->SaveDecor();
}

void UI_cupcake::EndSprinkling() {
    Judge(MeetsOrder(chooseDecor, demandInfo.decors), kRightChoice);
    // No further click follows the last sprinkles, so they are saved here.
    gameC->SaveDecor();
    gameC->Child("decorgame").Hide();
    Hide(*decorScroll);
    SlideIn(*decorateScroll);
    currentStep = "choosedecorate";
}

// The topper.

void UI_cupcake::DecorateBeginDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    gameC->PickUpTopper(item, ScreenToWorld(screenPosition));
}

void UI_cupcake::AskForAdvert(int item) {
    AskForReward(ADStr);
    // Kept for `ADReward`, which learns only the reward's name and not the item. Zero stands for
    // no topper, so real items count from 1.
    chooseADNum = item;
}

void UI_cupcake::ADReward(const std::string& rewardName) {
    // The name may be left over from an earlier visit, when no topper is waiting.
    if (rewardName == ADStr && chooseADNum > 0) decorateScroll->UnLock(chooseADNum);
}

void UI_cupcake::Finish() {
    gameC->SaveCake();
    Hide(*decorateScroll);
}

}  // namespace hall
