/*
 * Moves a taco from pan to paper by step name. The save handlers are bound once at the start under
 * "frygame", "saucegame" and "choosepaper", and `currentStep` is set to the first two of these as
 * the game gets there. This class judges the choices against `demandInfo` and moves the lists,
 * while `gameC` changes what is seen in the kitchen. The ingredients between sauce and paper are
 * left to the base class.
 */
#include "games/savoury/taco/taco_ui.h"

#include "framework/levels/food_data.h"
#include "games/savoury/taco/taco_pieces.h"
#include "games/savoury/taco/taco_world.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr Score kRightChoice{.stars = 0.5F, .coins = 10};
constexpr Score kOnTime{.stars = 1.5F, .coins = 20};
// Bad timing still pays 5 coins against 20, along with the wrong reaction.
constexpr Score kMistimed{.coins = 5, .reaction = Reaction::Wrong};

}  // namespace

void UI_tacogame::Describe(Schema<UI_tacogame>& schema) {
    schema.Inherit<StreetFoodUi>().Field("meatScroll", &UI_tacogame::meatScroll);
}

void UI_tacogame::Start() {
    StreetFoodUi::Start();
    gameC = gameContainer->Get<tacogameC>();
    InitializedInfo();

    meatScroll->OnItemBeginDrag.Add(this, &UI_tacogame::meatBeginDrag);
    paperScroll->OnItemClicked.Add(this, &UI_tacogame::PaperClick);
    SellFrom(*paperScroll, "Taco_paperLock_", "choosepaper");
    OnSave("frygame", &UI_tacogame::EndFrying);
    OnSave("saucegame", &UI_tacogame::BeginIngredients);
    OnSave("choosepaper", &UI_tacogame::Finish);
}

void UI_tacogame::InitializedInfo() {
    // Must be filled before the lists are opened or a choice is judged, as both read it.
    demandInfo = FoodData::Instance().GettacoInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("taco_meat", demandInfo.meat)
                  .Add("taco_sauce", demandInfo.sauce)
                  .Add("taco_ingre", demandInfo.ingre),
              demandInfo.reward);
}

void UI_tacogame::OpenLists() {
    OpenUpTo(*meatScroll, demandInfo.meat, "Lock_tacomeat");
    OpenUpTo(*sauceScroll, demandInfo.sauce, "Lock_tacosauce");
    OpenUpTo(*ingreScroll, demandInfo.ingre, "Lock_tacoingre");
}

// The meat.

void UI_tacogame::BeginGame() {
    SlideIn(*meatScroll, {.tip = "tacomeatTip", .dragTo = gameC->Child("frygame/pan/meat").Position()});
}

void UI_tacogame::meatBeginDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    auto& copy = gameContainer->Get<tacoDropItem>("spritedrag");
    // The same "_1" picture that `SetMeat` puts into the pan, so the piece doesn't change when
    // dropped.
    copy.PickUp(item, Art("taco_meat", item, "_1"), ScreenToWorld(screenPosition));
}

void UI_tacogame::SetChooseGameEnd(int choosemeat) {
    JudgeAloud(IsOrdered(choosemeat, demandInfo.meat), kRightChoice);
    Hide(*meatScroll);
    // From here the save button stands for the end of the frying.
    currentStep = "frygame";
    gameC->Fry();
    ShowSaveBtn();
}

void UI_tacogame::EndFrying() {
    // The bar is read before `ShowSauceGame` stops the frying.
    JudgeTiming(*progress, kOnTime, kMistimed);
    gameC->ShowSauceGame();
    SlideIn(*sauceScroll);
    currentStep = "saucegame";
}

// The sauce.

void UI_tacogame::SauceClick(int item, int lastItem) {
    StreetFoodUi::SauceClick(item, lastItem);
    Judge(IsOrdered(item, demandInfo.sauce), kRightChoice, kUnnoticed);
}

// The paper.

void UI_tacogame::PaperClick(int item, int /*lastItem*/) {
    // The taco is folded at the click; saving only closes the list and finishes.
    gameC->SetChoosepaper(item);
    ShowSaveBtn();
}

void UI_tacogame::Finish() {
    Hide(*paperScroll);
    gameC->SaveTaco();
}

}  // namespace hall
