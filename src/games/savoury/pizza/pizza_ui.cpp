/*
 * Leads the player through the pizza's steps and scores them. Start reads the level's order and
 * ties a handler to the Save of each step; currentStep names the step whose handler is due.
 * Between them the handlers award points, have pizzagameC set up the next stage and move
 * currentStep on. Taps in the lists go straight to the world, which offers Save again once there
 * is something to keep.
 */
#include "games/savoury/pizza/pizza_ui.h"

#include "engine/system/settings_store.h"
#include "framework/levels/food_data.h"
#include "games/savoury/pizza/pizza_world.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr Score kSauced{.stars = 0.5F, .coins = 10};
constexpr Score kOrderedTopping{.coins = 5};
constexpr Score kAllToppings{.stars = 0.5F, .coins = 5};
constexpr Score kOnTime{.stars = 1, .coins = 20};
constexpr Score kMistimed{.coins = 5, .reaction = Reaction::Wrong};

constexpr const char* kDoughTipKey = "pizzadoughTip";
constexpr int kDoughTipShowings = 3;

}  // namespace

void UI_pizzagame::Describe(Schema<UI_pizzagame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("decorScroll", &UI_pizzagame::decorScroll)
        .Field("boxScroll", &UI_pizzagame::boxScroll)
        .Field("progress", &UI_pizzagame::progress);
}

void UI_pizzagame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<pizzagameC>();
    // Fills demandInfo, which the topping clicks and the later steps compare against.
    InitializedInfo();

    decorScroll->OnItemClicked.Add(this, &UI_pizzagame::decorClick);
    boxScroll->OnItemClicked.Add(this, &UI_pizzagame::boxClick);
    SellFrom(*boxScroll, "Pizza_boxLock_", "boxgame");

    OnSave("ketchupgame", &UI_pizzagame::EndKetchup);
    OnSave("choosedecor", &UI_pizzagame::EndToppings);
    OnSave("cheesegame", &UI_pizzagame::EndCheese);
    OnSave("frygame", &UI_pizzagame::EndBaking);
    OnSave("cutgame", &UI_pizzagame::EndCutting);
    OnSave("boxgame", &UI_pizzagame::Finish);
}

void UI_pizzagame::InitializedInfo() {
    demandInfo = FoodData::Instance().GetPizzaInfo(CurrentLevel());
    ShowOrder(OrderMenu().Add("pizza_decor", demandInfo.decor).Add("pizza_cut", demandInfo.cutLines),
              demandInfo.reward);
}

void UI_pizzagame::OpenLists() { OpenUpTo(*decorScroll, demandInfo.decor, "Lock_pizzadecor"); }

// Dough and ketchup.

void UI_pizzagame::BeginGame() {
    const int shown = Settings().GetInt(kDoughTipKey);
    if (shown >= kDoughTipShowings) return;
    // The count goes up before the tip appears: at 0, 1 and 2 the tip is shown, and from 3 on it
    // stays away.
    Settings().SetInt(kDoughTipKey, shown + 1);
    gameC->ShowDoughTip();
}

void UI_pizzagame::EndKetchup() {
    currentStep = "choosedecor";
    gameC->Showdecorgame();
    SlideIn(*decorScroll, {.tip = "pizzadecorTip"});
    Award(kSauced);
    ShowEffect("boomstar");
}

// Toppings and cheese.

void UI_pizzagame::decorClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetChooseDecor(item);
    Judge(IsOrdered(item, demandInfo.decor), kOrderedTopping);
    // Tapping 2, 5 and 2 again leaves just "2" and "5", so a repeated tap adds nothing to what
    // EndToppings compares with the order.
    if (std::ranges::count(chooseDecor, Text(item)) == 0) chooseDecor.push_back(Text(item));
}

void UI_pizzagame::EndToppings() {
    Judge(MeetsOrder(chooseDecor, demandInfo.decor), kAllToppings);
    gameC->ShowCheeseGame();
    currentStep = "cheesegame";
    Hide(*decorScroll);
}

void UI_pizzagame::EndCheese() {
    // The timing bar has to be set up first, since ShowFryGame reads its times to pace the
    // browning.
    progress->GenerateAmount();
    gameC->ShowFryGame();
    currentStep = "frygame";
    // Save is offered at once, because choosing the moment to tap it is the player's task here.
    ShowSaveBtn();
    Award(kSmile);
}

// The oven and the cuts.

void UI_pizzagame::EndBaking() {
    JudgeTiming(*progress, kOnTime, kMistimed);
    // The ordered item becomes the number of cuts the player has to make before Save comes back.
    gameC->ShowCutGame(ItemNumber(demandInfo.cutLines));
    currentStep = "cutgame";
}

// Awards nothing itself, as the cutter has already scored the cuts one by one.
void UI_pizzagame::EndCutting() {
    SlideIn(*boxScroll);
    gameC->MakeRoomForBox();
    currentStep = "boxgame";
}

// The box.

void UI_pizzagame::boxClick(int item, int /*lastItem*/) {
    // The box is a free choice: it is not compared with the order, and tapping another one
    // replaces it.
    ShowSaveBtn();
    gameC->SetChooseBox(item);
}

void UI_pizzagame::Finish() {
    Hide(*boxScroll);
    gameC->SavePizza();
}

}  // namespace hall
