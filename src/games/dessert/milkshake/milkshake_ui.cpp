/*
 * Leads the player from the milk to the straw, with currentStep naming the stage and a save
 * handler ending it. Control goes back and forth: a handler here scores the player and starts an
 * animation in milkgameC, whose end calls OfferIngredients, CheckIngreComplete or OfferCreams to
 * go on. The ingredient stage is a loop that runs until as many ingredients have been added as
 * were ordered. One meter serves both the milk and the ingredients.
 */
#include "games/dessert/milkshake/milkshake_ui.h"

#include "engine/ui/ui_image.h"
#include "framework/levels/food_data.h"
#include "games/dessert/milkshake/milkshake_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr Score kRightMilk{.stars = 1, .coins = 15};
// Goes to the ingredients as a whole, the blending, the cream and the sprinkles. With the milk
// that makes at most 1 + 4 * 0.5 = 3 stars.
constexpr Score kRightStep{.stars = 0.5F, .coins = 10};

}  // namespace

void UI_milkgame::Describe(Schema<UI_milkgame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("ingreScroll", &UI_milkgame::ingreScroll)
        .Field("creamScroll", &UI_milkgame::creamScroll)
        .Field("decorScroll", &UI_milkgame::decorScroll)
        .Field("strawScroll", &UI_milkgame::strawScroll)
        .Field("meter", &UI_milkgame::meter)
        .Field("mixProgress", &UI_milkgame::mixProgress);
}

void UI_milkgame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<milkgameC>();
    InitializedInfo();

    ingreScroll->OnItemClicked.Add(this, &UI_milkgame::ingreClick);
    creamScroll->OnItemClicked.Add(this, &UI_milkgame::CreamClick);
    decorScroll->OnItemClicked.Add(this, &UI_milkgame::decorClick);
    strawScroll->OnItemClicked.Add(this, &UI_milkgame::strawClick);
    SellFrom(*strawScroll, "Milk_strawLock_", "choosestraw");

    // These names must match the values of currentStep; the first is the one that the constructor
    // starts with.
    OnSave("milkgame", &UI_milkgame::PourMilk);
    OnSave("chooseingre", &UI_milkgame::AddIngredient);
    OnSave("mixgame", &UI_milkgame::EndBlending);
    OnSave("choosecream", &UI_milkgame::EndPiping);
    OnSave("choosedecor", &UI_milkgame::EndSprinkling);
    OnSave("choosestraw", &UI_milkgame::Finish);
}

void UI_milkgame::InitializedInfo() {
    demandInfo = FoodData::Instance().GetmilkInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("milk_ingre", demandInfo.ingre)
                  .Add("milk_cream", demandInfo.cream)
                  .Add("milk_decor", demandInfo.decor),
              demandInfo.reward);
}

void UI_milkgame::OpenLists() {
    OpenUpTo(*ingreScroll, demandInfo.ingre, "Lock_milkingre");
    OpenUpTo(*creamScroll, demandInfo.cream, "Lock_milkcream");
    OpenUpTo(*decorScroll, demandInfo.decor, "Lock_milkdecor");
}

// The milk.

void UI_milkgame::BeginGame() {
    meter->Swing();
    meter->Offer();
    HintAtSave("milkgame", "milkSaveTip");
}

Amount UI_milkgame::CheckProgressPos() {
    // Finding out the amount also stops the meter, so PourMilk and AddIngredient call this once
    // and pass the result on to gameC.
    const Amount amount = meter->Stop();
    PlayVerdict(amount == Amount::Right);
    return amount;
}

void UI_milkgame::PourMilk() {
    const Amount amount = CheckProgressPos();
    Judge(amount == Amount::Right, kRightMilk);
    // The milk takes a moment to rise, and the ingredient list follows when gameC calls
    // OfferIngredients.
    gameC->SetMilkCount(amount);
    currentStep = "chooseingre";
}

// The ingredients.

void UI_milkgame::OfferIngredients() { SlideIn(*ingreScroll, {.tip = "milkIngreTip"}); }

void UI_milkgame::ingreClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    // Must come before the push_back below, or the item would count as already chosen and never
    // pay.
    isWantedTurn_ = IsStillWanted(item, demandInfo.ingre, chooseingre);
    // Right or wrong is made known now but not scored: AddIngredient pays later, when the amount
    // is known too.
    JudgeAloud(isWantedTurn_, kUnnoticed, kUnnoticed);
    // Too little and too much of this ingredient, at the two ends.
    meter->Self().Get<UiImage>().sprite = Art("milk_track", item);
    meter->Offer();
    chooseingre.push_back(Text(item));
    gameC->SetChooseIngre(item);
    Hide(*ingreScroll);
    ShowSaveBtn();
}

void UI_milkgame::AddIngredient() {
    const Amount amount = CheckProgressPos();
    // A wrong amount gets the frown whatever the ingredient. A right amount pays for a wanted
    // ingredient, and for an unwanted one does nothing.
    if (amount != Amount::Right) {
        Award(kFrown);
    } else if (isWantedTurn_) {
        // With two ingredients ordered, a good turn earns half of kRightStep: 0.25 stars and 5
        // coins.
        Award(kRightStep.SharedAmong(static_cast<int>(demandInfo.ingre.size())));
    }
    gameC->SetIngreCount(amount);
}

void UI_milkgame::CheckIngreComplete() {
    // Counts turns, not right answers: with two ordered, a wrong pick uses up one of the two
    // turns.
    if (chooseingre.size() < demandInfo.ingre.size()) {
        Show(*ingreScroll);
        return;
    }
    currentStep = "mixgame";
    mixProgress->GenerateAmount();
    gameC->ShowMixgame();
    // Shown while the blender is still coming down, so the player can stop it before it has
    // started; SetMilkColor handles that case.
    ShowSaveBtn();
}

// The blender.

void UI_milkgame::EndBlending() {
    currentStep = "choosecream";
    JudgeTiming(*mixProgress, kRightStep, kFrown);
    gameC->SetMilkColor();
}

// The cream.

void UI_milkgame::OfferCreams() { SlideIn(*creamScroll, {.tip = "milkcreamTip"}); }

void UI_milkgame::CreamClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetChooseCream(item);
    // Only the choice of cream is judged, not the piping. The save button comes when the bag
    // reports that it is empty.
    Judge(IsOrdered(item, demandInfo.cream), kRightStep);
    Hide(*creamScroll);
}

void UI_milkgame::EndPiping() {
    gameC->ShowDecorGame();
    SlideIn(*decorScroll, {.tip = "milkDecorTip"});
    currentStep = "choosedecor";
}

// The sprinkles.

void UI_milkgame::decorClick(int item, int /*lastItem*/) {
    // The pick is recorded in choosedecor through this call. The list is judged in EndSprinkling,
    // and its size tells milkgameC::ShowUI how many rounds there have been.
    TakeTurn(*decorScroll, item, demandInfo.decor, choosedecor);
    gameC->SetDecorCandy(item);
    gameC->SaveDecor();
}

void UI_milkgame::EndSprinkling() {
    Judge(MeetsOrder(choosedecor, demandInfo.decor), kRightStep);
    Hide(*decorScroll);
    // The last round has no later pick to bake it, so it is baked before the shaker goes away.
    gameC->SaveDecor();
    gameC->Child("decorgame").Hide();
    SlideIn(*strawScroll);
    currentStep = "choosestraw";
}

// The straw.

void UI_milkgame::strawClick(int item, int /*lastItem*/) {
    Sounds().PlayChooseSound();
    gameC->SetStraw(item);
    // The order names no straw, so any pick allows the player to finish, and none is judged.
    ShowSaveBtn();
}

void UI_milkgame::Finish() {
    Hide(*strawScroll);
    gameC->SaveMilk();
}

}  // namespace hall
