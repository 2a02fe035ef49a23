/*
 * Leads the player through the hotdog's order and scores the steps. Start fetches the order, hooks
 * up the lists and ties each step's name to the method that ends it, and currentStep names the
 * step being played. Dropping the sausage ends the first step without the save button. The endings
 * judge the work, change the kitchen through gameC and bring on what comes next.
 */
#include "games/savoury/hotdog/hotdog_ui.h"

#include "framework/levels/food_data.h"
#include "games/savoury/hotdog/hotdog_pieces.h"
#include "games/savoury/hotdog/hotdog_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

// Serves both the sausage and the sauces, so together with kOnTime these steps can bring 2.5 stars
// and 30 coins.
constexpr Score kRightChoice{.stars = 0.5F, .coins = 5};
constexpr Score kOnTime{.stars = 1.5F, .coins = 20};

}  // namespace

void UI_hotdoggame::Describe(Schema<UI_hotdoggame>& schema) {
    schema.Inherit<StreetFoodUi>().Field("sausageScroll", &UI_hotdoggame::sausageScroll);
}

void UI_hotdoggame::Start() {
    StreetFoodUi::Start();
    gameC = gameContainer->Get<hotdoggameC>();
    InitializedInfo();

    sausageScroll->OnItemBeginDrag.Add(this, &UI_hotdoggame::SausageDrag);
    paperScroll->OnItemClicked.Add(this, &UI_hotdoggame::PaperClick);
    SellFrom(*paperScroll, "Hotdog_paperLock_", "choosepaper");
    OnSave("frygame", &UI_hotdoggame::EndGrilling);
    OnSave("saucegame", &UI_hotdoggame::EndSauces);
    OnSave("choosepaper", &UI_hotdoggame::Finish);
}

void UI_hotdoggame::InitializedInfo() {
    demandInfo = FoodData::Instance().GethotdogInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("hotdog_sausage", demandInfo.sausage)
                  .Add("hotdog_sauce", demandInfo.sauce)
                  .Add("hotdog_ingre", demandInfo.ingre),
              demandInfo.reward);
}

void UI_hotdoggame::OpenLists() {
    OpenUpTo(*sausageScroll, demandInfo.sausage, "Lock_hotdogsausage");
    OpenUpTo(*sauceScroll, demandInfo.sauce, "Lock_hotdogsauce");
    OpenUpTo(*ingreScroll, demandInfo.ingre, "Lock_hotdogingre");
    // This game doesn't wait until the order has been shown.
    SlideIn(*sausageScroll);
}

// The sausage.

void UI_hotdoggame::SausageDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    auto& copy = gameContainer->Get<hotdogDropItem>("spritedrag");
    copy.PickUp(item, Art("hotdog_sausage", item), ScreenToWorld(screenPosition));
}

void UI_hotdoggame::SetChooseGameEnd(int choosesausage) {
    Hide(*sausageScroll);
    gameC->Grill();
    // Must be spelled as in Start's OnSave call, which ties this name to EndGrilling.
    currentStep = "frygame";
    ShowSaveBtn();
    JudgeAloud(IsOrdered(choosesausage, demandInfo.sausage), kRightChoice, kUnnoticed);
}

void UI_hotdoggame::EndGrilling() {
    JudgeTiming(*progress, kOnTime, kFrown);
    gameC->ShowSaucegame();
    SlideIn(*sauceScroll);
    currentStep = "saucegame";
}

// Sauces and ingredients.

void UI_hotdoggame::OfferMissingSauce() {
    // Compares numbers only, so a wrong sauce counts too: with two ordered and one used, 1 < 2
    // brings the list back. Using the same sauce again leaves the count at 1. Whether they are the
    // right ones is left to EndSauces.
    if (gameC->GetAllSauce().size() < demandInfo.sauce.size()) Show(*sauceScroll);
}

void UI_hotdoggame::EndSauces() {
    Judge(MeetsOrder(gameC->GetAllSauce(), demandInfo.sauce), kRightChoice);
    ShowEffect("boomstar");
    BeginIngredients();
}

void UI_hotdoggame::EndIngredients() {
    StreetFoodUi::EndIngredients();
    ShowEffect("boomstar");
}

// The paper.

void UI_hotdoggame::PaperClick(int item, int /*lastItem*/) {
    gameC->SetPaper(item);
    ShowSaveBtn();
}

void UI_hotdoggame::Finish() {
    Hide(*paperScroll);
    gameC->SaveHotDog();
}

}  // namespace hall
