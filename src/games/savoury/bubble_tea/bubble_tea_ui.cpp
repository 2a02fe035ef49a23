/*
 * Leads the player through a bubble tea and judges each choice. A click on a list passes the
 * choice to the world and scores it; saving then runs the handler registered for the current step,
 * which puts the machine away and prepares the next step. The world calls back in turn: it shows
 * the save button when a layer is filled, offers the ice once the drink is mixed, and restarts the
 * game when the cup runs over. So currentStep must always hold one of the names registered in
 * Start.
 */
#include "games/savoury/bubble_tea/bubble_tea_ui.h"

#include "framework/levels/food_data.h"
#include "framework/progress/game_data.h"
#include "games/savoury/bubble_tea/bubble_tea_world.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr Score kToppingsOnTime{.stars = 1, .coins = 18};
constexpr Score kAllToppings{.stars = 0.5F, .reaction = Reaction::None};
constexpr Score kRightDrink{.stars = 0.5F, .coins = 5};
constexpr Score kRightIce{.coins = 5};
constexpr Score kIceOnTime{.stars = 0.5F, .coins = 5};

}  // namespace

void UI_bubblegame::Describe(Schema<UI_bubblegame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("ingreScroll", &UI_bubblegame::ingreScroll)
        .Field("sauceScroll", &UI_bubblegame::sauceScroll)
        .Field("teaScroll", &UI_bubblegame::teaScroll)
        .Field("decorScroll", &UI_bubblegame::decorScroll)
        .Field("strawScroll", &UI_bubblegame::strawScroll)
        .Field("progress", &UI_bubblegame::progress);
}

void UI_bubblegame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<bubblegameC>();
    InitializedDemandInfo();

    ingreScroll->OnItemClicked.Add(this, &UI_bubblegame::ingreClick);
    sauceScroll->OnItemClicked.Add(this, &UI_bubblegame::SauceClick);
    teaScroll->OnItemClicked.Add(this, &UI_bubblegame::TeaClick);
    decorScroll->OnItemClicked.Add(this, &UI_bubblegame::decorClick);
    strawScroll->OnItemClicked.Add(this, &UI_bubblegame::strawClick);
    SellFrom(*strawScroll, "Bubble_strawLock_", "choosestraw");

    OnSave("chooseingre", &UI_bubblegame::EndToppingTurn);
    OnSave("choosesauce", &UI_bubblegame::EndSyrup);
    OnSave("choosetea", &UI_bubblegame::EndTea);
    OnSave("choosemilk", &UI_bubblegame::EndMilk);
    OnSave("choosedecor", &UI_bubblegame::EndIce);
    OnSave("choosestraw", &UI_bubblegame::Finish);
}

void UI_bubblegame::InitializedDemandInfo() {
    demandInfo = FoodData::Instance().GetbubbleInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("bubble_ingre", demandInfo.ingre)
                  .Add("bubble_sauce", demandInfo.sauce)
                  .Add("bubble_tea", demandInfo.tea)
                  .Add("bubble_decor", demandInfo.decor),
              demandInfo.reward);
}

void UI_bubblegame::OpenLists() {
    OpenUpTo(*ingreScroll, demandInfo.ingre, "Lock_bubbleingre");
    OpenUpTo(*sauceScroll, demandInfo.sauce, "Lock_bubblesauce");
    OpenUpTo(*teaScroll, demandInfo.tea, "Lock_bubbletea");
    OpenUpTo(*decorScroll, demandInfo.decor, "Lock_bubbledecor");
}

// The toppings, a turn for each that was ordered.

void UI_bubblegame::BeginGame() { SlideIn(*ingreScroll, {.tip = "bubbleingreTip"}); }

void UI_bubblegame::ingreClick(int item, int /*lastItem*/) {
    Hide(*ingreScroll);
    gameC->SetIngreNum(item);
    // Judged before the pick is stored, or each topping would count as chosen already. A second
    // pick of the same topping earns a frown's worth at best, as it is no longer wanted.
    Judge(IsStillWanted(item, demandInfo.ingre, chooseIngre), kSmile);
    chooseIngre.push_back(Text(item));
    StartTiming();
}

void UI_bubblegame::StartTiming() {
    progress->GenerateAmount();
    // The button is there from the start of the rain. If nobody presses it, the world does so
    // itself after eight seconds.
    ShowSaveBtn();
}

void UI_bubblegame::EndToppingTurn() {
    const int totalIngre = static_cast<int>(demandInfo.ingre.size());
    gameC->PutMachineAway();
    // Three toppings make each turn worth a third of a star and 6 coins. With four, 18 / 4 gives 4
    // coins a turn and the other 2 are lost.
    JudgeTiming(*progress, kToppingsOnTime.SharedAmong(totalIngre), kFrown);
    // Picks are counted, right or wrong, so a wrong topping uses up a turn too.
    if (std::ssize(chooseIngre) < totalIngre) {
        Show(*ingreScroll);
        return;
    }
    Judge(HasAllOf(chooseIngre, demandInfo.ingre), kAllToppings, kUnnoticed);
    currentStep = "choosesauce";
    SlideIn(*sauceScroll, {.tip = "bubblesauceTip"});
}

// Syrup, tea and milk.

void UI_bubblegame::SauceClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    Judge(IsOrdered(item, demandInfo.sauce), kRightDrink);
    // No save button is shown here. The world shows it when the layer has been filled, and the
    // same goes for tea and milk.
    gameC->SetchooseSauce(item);
    Hide(*sauceScroll);
}

void UI_bubblegame::EndSyrup() {
    SlideIn(*teaScroll, {.tip = "bubbleteaTip"});
    currentStep = "choosetea";
    gameC->PutMachineAway();
}

void UI_bubblegame::TeaClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetChooseTea(item);
    Hide(*teaScroll);
    Judge(IsOrdered(item, demandInfo.tea), kRightDrink);
}

void UI_bubblegame::EndTea() {
    currentStep = "choosemilk";
    // Milk has no list to choose from, so the world starts it by itself. It waits until the
    // machine is up, because preparing a pour cancels the machine's current move and sends it down
    // again.
    gameC->PutMachineAway().Then(gameC.Get(), &bubblegameC::SetMilk);
}

void UI_bubblegame::EndMilk() {
    // The ice list is not opened here: the world calls OfferIce when the cup has stopped swirling.
    // The mixed colour was settled by the choice of tea.
    gameC->SetCupMixColor();
    currentStep = "choosedecor";
    gameC->PutMachineAway();
}

void UI_bubblegame::RestartGame() {
    currentStep = "chooseingre";
    // Without this the old picks would still count as turns, and the topping step would end too
    // early. The world has emptied the cup by the time it calls this.
    chooseIngre.clear();
    Show(*ingreScroll);
    GameData::Instance().ResetGameStarAndCoin();
}

// The ice.

void UI_bubblegame::OfferIce() { SlideIn(*decorScroll, {.tip = "bubbledecorTip"}); }

void UI_bubblegame::decorClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetDecorNum(item);
    Hide(*decorScroll);
    StartTiming();
    Judge(IsOrdered(item, demandInfo.decor), kRightIce);
}

void UI_bubblegame::EndIce() {
    gameC->PutMachineAway();
    JudgeTiming(*progress, kIceOnTime, kFrown);
    // The machine and the reaction face both hang under this object, and the straw step uses
    // neither.
    gameC->Child("ingregame").Hide();
    SlideIn(*strawScroll);
    currentStep = "choosestraw";
}

// The straw.

void UI_bubblegame::strawClick(int item, int /*lastItem*/) {
    gameC->ChangeStraw(item);
    ShowSaveBtn();
}

void UI_bubblegame::Finish() {
    Hide(*strawScroll);
    gameC->Savebubble();
}

}  // namespace hall
