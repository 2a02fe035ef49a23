/*
 * Carries the steps that the street food games share, from choosing a sauce to offering the
 * papers. A tap on an ingredient starts one turn of the spoon: Save is hidden and the world fills
 * the spoon, and when the turn is over the world's ShowUI brings back Save and the list. Derived
 * classes supply the order through OrderedIngredients and decide when to call BeginIngredients.
 */
#include "games/savoury/street_food/street_food_ui.h"

#include "games/savoury/street_food/street_food_world.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr Score kRightIngredients{.stars = 0.5F, .coins = 10};

}  // namespace

void StreetFoodUi::Describe(Schema<StreetFoodUi>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("sauceScroll", &StreetFoodUi::sauceScroll)
        .Field("ingreScroll", &StreetFoodUi::ingreScroll)
        .Field("paperScroll", &StreetFoodUi::paperScroll)
        .Field("progress", &StreetFoodUi::progress);
}

void StreetFoodUi::Start() {
    MiniGameUi::Start();
    sauceScroll->OnItemClicked.Add(this, &StreetFoodUi::SauceClick);
    ingreScroll->OnItemClicked.Add(this, &StreetFoodUi::IngreClick);
    OnSave("ingregame", &StreetFoodUi::EndIngredients);
}

StreetFoodWorld& StreetFoodUi::World() const { return gameContainer->Get<StreetFoodWorld>(); }

void StreetFoodUi::SauceClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    Hide(*sauceScroll);
    World().SetChooseSauce(item);
}

// The ingredients.

void StreetFoodUi::BeginIngredients() {
    Hide(*sauceScroll);
    World().ShowIngreGame();
    SlideIn(*ingreScroll);
    currentStep = "ingregame";
}

void StreetFoodUi::IngreClick(int item, int /*lastItem*/) {
    // Comes first because it notes the item in chooseIngre, whose size is tested below. At the
    // first tap the size is 1 and there is nothing to bake; from the second on, the turn before
    // has left pieces.
    TakeTurn(*ingreScroll, item, OrderedIngredients(), chooseIngre);
    HideSaveBtn();
    World().SetIngreNum(item);
    // The last turn's pieces are still drawn until this frame ends, so they become part of the picture.
    if (chooseIngre.size() > 1) World().SaveDecor();
}

void StreetFoodUi::EndIngredients() {
    Judge(MeetsOrder(chooseIngre, OrderedIngredients()), kRightIngredients);
    // No further tap follows the last turn, so its pieces are baked here, before ShowPaperGame
    // hides the ingredient stage.
    World().SaveDecor();
    Hide(*ingreScroll);
    World().ShowPaperGame();
    SlideIn(*paperScroll);
    currentStep = "choosepaper";
}

}  // namespace hall
