/*
 * Leads the player through the juice's order and scores it. Start passes the number of ordered
 * fruits to gameC, which then calls back as layers fill, spill or the decoration lands.
 * currentStep names the step whose ending the save button should run. The fruits are recorded as
 * they are chosen and judged together, while the decoration is judged twice, for the choice and
 * for the moment of its drop.
 */
#include "games/savoury/juice/juice_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/levels/food_data.h"
#include "games/savoury/juice/juice_world.h"
#include "kit/cues.h"

namespace hall {
namespace {

// With everything right the four awards come to 3 stars and 60 coins.
constexpr Score kRightFruits{.stars = 1.5F, .coins = 30};
constexpr Score kWrongFruits{.coins = 10, .reaction = Reaction::Wrong};
constexpr Score kRightIce{.stars = 0.5F, .coins = 5};
constexpr Score kRightDecoration{.stars = 0.5F, .coins = 5};
constexpr Score kDropOnTime{.stars = 0.5F, .coins = 20};
constexpr Score kDropMissed{.coins = 5, .reaction = Reaction::Near};

}  // namespace

void UI_juicegame::Describe(Schema<UI_juicegame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("fruitScroll", &UI_juicegame::fruitScroll)
        .Field("decorScroll", &UI_juicegame::decorScroll)
        .Field("strawScroll", &UI_juicegame::strawScroll)
        .Field("meter", &UI_juicegame::meter);
}

void UI_juicegame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<juicegameC>();
    InitializedDemandInfo();
    // Needs the order, so it follows InitializedDemandInfo. The bar has targets for 1 to 4 fruits
    // only.
    gameC->SetTotalJuice(static_cast<int>(demandInfo.fruit.size()));

    fruitScroll->OnItemClicked.Add(this, &UI_juicegame::FruitClick);
    decorScroll->OnItemClicked.Add(this, &UI_juicegame::decorClick);
    strawScroll->OnItemClicked.Add(this, &UI_juicegame::strawClick);
    SellFrom(*strawScroll, "Juice_strawLock_", "choosestraw");

    OnSave("choosefruit", &UI_juicegame::EndFruit);
    OnSave("chooseice", &UI_juicegame::EndIce);
    OnSave("choosedecor", &UI_juicegame::DropDecoration);
    OnSave("choosestraw", &UI_juicegame::Finish);
}

void UI_juicegame::InitializedDemandInfo() {
    demandInfo = FoodData::Instance().GetJuiceInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("juice_fruit", demandInfo.fruit)
                  .AddCounted("juice_cube_x", demandInfo.ice)
                  .Add("juice_decor", demandInfo.decor),
              demandInfo.reward);
}

void UI_juicegame::OpenLists() {
    OpenUpTo(*fruitScroll, demandInfo.fruit, "Lock_juicefruit");
    OpenUpTo(*decorScroll, demandInfo.decor, "Lock_juicedecor");
}

// The fruits. They are judged together, when all have been poured.

void UI_juicegame::BeginGame() { SlideIn(*fruitScroll, {.tip = "chooseFruit"}); }

void UI_juicegame::FruitClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetChooseFruitColor(item);
    Hide(*fruitScroll);
    allchoosefruit.push_back(Text(item));
}

void UI_juicegame::ReStartGame() {
    // The spill emptied the glass, so its fruits must not count towards the order any more.
    allchoosefruit.clear();
    OfferFruit();
}

void UI_juicegame::EndFruit() {
    currentStep = "chooseice";
    if (MeetsOrder(allchoosefruit, demandInfo.fruit)) {
        gameC->ShowIceGame(demandInfo.juicecolor);
        Award(kRightFruits);
    } else {
        // A wrong mix has no colour in the order, so it takes that of one of its own fruits.
        // Repeats stay in the list: a fruit poured in two layers of three fills two of the three
        // entries to pick from.
        const std::string& strongest = RandomPick(allchoosefruit);
        gameC->ShowIceGame(juicegameC::fruitColor(ItemNumber(strongest)));
        Award(kWrongFruits);
    }
}

// The ice.

void UI_juicegame::EndIce() {
    gameC->ShowDecorGame();
    currentStep = "choosedecor";
    // The number must match exactly. Counting after ShowDecorGame works because that call hides
    // only icegame, while the cubes lie in the glass.
    Judge(gameC->CubeCount() == ItemNumber(demandInfo.ice), kRightIce);
}

// The decoration.

void UI_juicegame::decorClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->ShowDecorGame(item);
    // Begins in the same call as the decoration's swing. Both sweeps are linear and take the same
    // time each way, so the pointer tells where the decoration is.
    meter->Begin();
    Hide(*decorScroll);
    ShowSaveBtn();
    Judge(IsOrdered(item, demandInfo.decor), kRightDecoration, kUnnoticed);
}

void UI_juicegame::DropDecoration() {
    // Ends the swing just as meter->Stop freezes the pointer below. The decoration falls and the
    // straws follow even when the moment was missed.
    gameC->ShowStrawGame();
    currentStep = "choosestraw";
    if (meter->Stop()) {
        LogDebug("DecorScceed!!!!");
        Award(kDropOnTime);
        ShowEffect("Heart");
        Sounds().PlaySound("putright");
    } else {
        LogDebug("DecorFailed!!!!");
        Award(kDropMissed);
        Sounds().PlaySound("putwrong");
    }
}

// The straw.

void UI_juicegame::strawClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetStraw(item);
    ShowSaveBtn();
}

void UI_juicegame::Finish() {
    gameC->SaveJuice();
    Hide(*strawScroll);
}

}  // namespace hall
