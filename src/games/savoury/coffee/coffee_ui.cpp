/*
 * Leads the player through a coffee, from the drink and its syrups to ice, toppings and a cup.
 * Clicks in the lists pass a choice to the world, and Save ends a step through the handler bound
 * to the name in currentStep. Where something has to move first, the world answers later: it calls
 * CheckSauceComplete after a syrup has run, and brings up Save itself for the ice, the cream and
 * the ice cream. Toppings that were not ordered are skipped by calling the next step's ending
 * directly.
 */
#include "games/savoury/coffee/coffee_ui.h"

#include "framework/levels/food_data.h"
#include "games/savoury/coffee/coffee_world.h"
#include "kit/cues.h"

namespace hall {
namespace {

// The plainest order comes to three stars, and a richer one to more.
constexpr Score kRightCoffeeAmount{.stars = 1, .coins = 15};
// With one syrup and no toppings, the kind gives 0.5, the coffee's amount 1, the syrup's amount
// 0.5, the right syrups 0.5 and the ice 0.5, which makes 3. Each further syrup adds 0.5 for its
// amount.
constexpr Score kRightStep{.stars = 0.5F, .coins = 5};
/// For cream without ice cream, or ice cream without cream.
constexpr Score kLoneTopping{.stars = 0.25F, .coins = 5};

}  // namespace

void UI_coffeegame::Describe(Schema<UI_coffeegame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("kindScroll", &UI_coffeegame::kindScroll)
        .Field("sauceScroll", &UI_coffeegame::sauceScroll)
        .Field("icecreamScroll", &UI_coffeegame::icecreamScroll)
        .Field("creamScroll", &UI_coffeegame::creamScroll)
        .Field("cupScroll", &UI_coffeegame::cupScroll)
        .Field("meter", &UI_coffeegame::meter);
}

void UI_coffeegame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<coffeegameC>();
    InitializedInfo();
    meter->Swing();

    kindScroll->OnItemClicked.Add(this, &UI_coffeegame::kindClick);
    sauceScroll->OnItemClicked.Add(this, &UI_coffeegame::SauceClick);
    creamScroll->OnItemClicked.Add(this, &UI_coffeegame::CreamClick);
    icecreamScroll->OnItemClicked.Add(this, &UI_coffeegame::iceCreamClick);
    cupScroll->OnItemClicked.Add(this, &UI_coffeegame::CupClick);
    SellFrom(*cupScroll, "Coffee_cupLock_", "choosecup");

    OnSave("coffeegame", &UI_coffeegame::PourCoffee);
    OnSave("saucegame", &UI_coffeegame::PourSyrup);
    OnSave("icegame", &UI_coffeegame::EndIce);
    OnSave("cream", &UI_coffeegame::EndCream);
    OnSave("chooseicecream", &UI_coffeegame::EndIceCream);
    OnSave("choosecup", &UI_coffeegame::Finish);
}

void UI_coffeegame::InitializedInfo() {
    demandInfo = FoodData::Instance().GetCoffeeInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("coffee_kind", demandInfo.kind)
                  .Add("coffee_sauce", demandInfo.sauce)
                  .AddCounted("coffee_cube_x", demandInfo.ice)
                  .Add("coffee_cream", demandInfo.cream)
                  .Add("coffee_icecream", demandInfo.icecream),
              demandInfo.reward);
}

void UI_coffeegame::OpenLists() {
    OpenUpTo(*kindScroll, demandInfo.kind, "Lock_coffeekind");
    OpenUpTo(*sauceScroll, demandInfo.sauce, "Lock_coffeesauce");
    if (WantsCream()) OpenUpTo(*creamScroll, demandInfo.cream, "Lock_coffeecream");
    if (WantsIceCream()) OpenUpTo(*icecreamScroll, demandInfo.icecream, "Lock_coffeeicecream");
}

// The coffee.

void UI_coffeegame::BeginGame() { SlideIn(*kindScroll, {.tip = "coffeekindTip"}); }

void UI_coffeegame::kindClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    meter->Offer();
    Judge(IsOrdered(item, demandInfo.kind), kRightStep);
    HintAtSave("coffeegame", "coffeeSaveTip");
    Hide(*kindScroll);
    gameC->SetCoffeeKind(item);
    ShowSaveBtn();
}

void UI_coffeegame::PourCoffee() {
    // Stopping the meter gives the one reading that decides both the score and how high the coffee
    // rises.
    const Amount amount = CheckProgressPos();
    Judge(amount == Amount::Right, kRightCoffeeAmount, kShrug);
    gameC->SetCoffeeCount(amount);
    currentStep = "saucegame";
    SlideIn(*sauceScroll);
}

// The syrups.

void UI_coffeegame::SauceClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    // The world keeps its own list for the pouring; this one is for counting and judging.
    choosesauce.push_back(Text(item));
    gameC->SetChooseSauce(item);
    meter->Offer();
    ShowSaveBtn();
    Hide(*sauceScroll);
}

// The step does not change here. The world calls CheckSauceComplete when the syrup has risen, and
// while syrups are due, the next Save comes back to this handler.
void UI_coffeegame::PourSyrup() {
    const Amount amount = CheckProgressPos();
    Judge(amount == Amount::Right, kRightStep, kShrug);
    gameC->SetSauceCount(amount);
}

void UI_coffeegame::CheckSauceComplete() {
    // Goes by number, not by rightness. With two ordered, the list returns after the first syrup
    // and the ice follows the second, even if one was wrong.
    if (choosesauce.size() < demandInfo.sauce.size()) {
        Show(*sauceScroll);
        return;
    }
    currentStep = "icegame";
    gameC->ShowIceCubeGame();
    Judge(HasAllOf(choosesauce, demandInfo.sauce), kRightStep);
}

// Ice, cream and ice cream.

void UI_coffeegame::EndIce() {
    Judge(IsOrdered(gameC->Cubes(), demandInfo.ice), kRightStep);
    // With neither topping ordered, this runs straight through EndCream to the cups.
    if (!WantsCream()) {
        EndCream();
        return;
    }
    currentStep = "cream";
    SlideIn(*creamScroll);
    gameC->ShowCreamGame();
}

// Does not offer Save: that comes from the world once the cream can is empty.
void UI_coffeegame::CreamClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetchooseCream(item);
    Hide(*creamScroll);
    // A topping is worth 0.25 stars alone, but 0.5 when both are ordered, so the pair can bring 1.
    Judge(IsOrdered(item, demandInfo.cream), WantsIceCream() ? kRightStep : kLoneTopping);
}

void UI_coffeegame::EndCream() {
    if (!WantsIceCream()) {
        OfferCups({});
        return;
    }
    currentStep = "chooseicecream";
    SlideIn(*icecreamScroll);
    gameC->ShowIcecreamGame();
}

// Save is left to the world here as well, which offers it when the scoop has landed in the glass.
void UI_coffeegame::iceCreamClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetChooseIcecream(item);
    Hide(*icecreamScroll);
    Judge(IsOrdered(item, demandInfo.icecream), WantsCream() ? kRightStep : kLoneTopping);
}

void UI_coffeegame::EndIceCream() { OfferCups({.tip = "coffeecupTip"}); }

// The cup.

void UI_coffeegame::OfferCups(const Entrance& entrance) {
    gameC->ShowCupGame();
    currentStep = "choosecup";
    SlideIn(*cupScroll, entrance);
}

// The list stays open, so the player can try several cups before Save. Cups are not judged, as the
// order names none.
void UI_coffeegame::CupClick(int item, int /*lastItem*/) {
    gameC->SetChooseCup(item);
    ShowSaveBtn();
}

void UI_coffeegame::Finish() {
    Hide(*cupScroll);
    gameC->SaveCoffee();
}

}  // namespace hall
