/*
 * Runs the burger game step by step, from the order to the served burger. The Save button drives
 * it: each step name is bound to a handler that judges the step, tells the kitchen to change stage
 * and sets the next name in currentStep. The patty step is the exception, since it ends when the
 * dragged item calls SetChooseGameEnd. The kitchen and the dragged item read currentStep too, and
 * ignore touches that belong to another step.
 */
#include "games/savoury/burger/burger_ui.h"

#include "framework/levels/food_data.h"
#include "games/savoury/burger/burger_drop_item.h"
#include "games/savoury/burger/burger_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr Score kRightPatty{.stars = 0.5F, .coins = 5};
constexpr Score kFriedOnTime{.stars = 1, .coins = 20};
/// The customer has already smiled at each of them.
constexpr Score kRightIngredients{.stars = 0.5F, .coins = 5, .reaction = Reaction::None};

constexpr float kDecorationListY = 150;

}  // namespace

void UI_burgergame::Describe(Schema<UI_burgergame>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("meatScroll", &UI_burgergame::meatScroll)
        .Field("decorateScroll", &UI_burgergame::decorateScroll)
        .Field("progress", &UI_burgergame::progress);
}

void UI_burgergame::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<burgergameC>();
    spriteDrag = gameContainer->Get<burgerDropItem>("spritedrag");
    InitializedInfo();

    meatScroll->OnItemBeginDrag.Add(this, &UI_burgergame::meatDrag);
    decorateScroll->OnItemBeginDrag.Add(this, &UI_burgergame::decorateBeginDrag);
    SellFrom(*decorateScroll, "Burger_decorateLock_", "choosedecorate");

    OnSave("frygame", &UI_burgergame::EndFrying);
    OnSave("chooseingre", &UI_burgergame::EndTurn);
    OnSave("choosedecorate", &UI_burgergame::Finish);
}

void UI_burgergame::InitializedInfo() {
    demandInfo = FoodData::Instance().GetburgerInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("burger_meat", demandInfo.meat)
                  .Add("burger_ingre", demandInfo.sauce)
                  .Add("burger_ingre", demandInfo.ingre),
              demandInfo.reward);
}

void UI_burgergame::OpenLists() {
    OpenUpTo(*meatScroll, demandInfo.meat, "Lock_burgermeat");
    const int lastSauce = OpenCount(demandInfo.sauce, "Lock_burgersauce");
    LogDebug(lastSauce, "========");
    gameC->SetChooseLock(OpenCount(demandInfo.ingre, "Lock_burgeringre"), lastSauce);
}

// The patty.

void UI_burgergame::BeginGame() { SlideIn(*meatScroll, {.tip = "burgermeatTip", .dragTo = Vec2{}}); }

void UI_burgergame::meatDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    spriteDrag->PickUp(item, Art("burger_meat", item), ScreenToWorld(screenPosition));
}

void UI_burgergame::SetChooseGameEnd(int patty) {
    Hide(*meatScroll);
    // The bar gets its amount before the fryer is started with it.
    progress->GenerateAmount();
    gameC->Fry(*progress);
    currentStep = "frygame";
    ShowSaveBtn();
    // A wrong patty costs the score but does not stop the game: it is fried all the same.
    JudgeAloud(IsOrdered(patty, demandInfo.meat), kRightPatty);
}

void UI_burgergame::EndFrying() {
    JudgeTiming(*progress, kFriedOnTime, kFrown);
    gameC->ShowIngreGame();
    currentStep = "chooseingre";
    ShowSaveBtn();
}

// The sauce and the ingredients.

void UI_burgergame::EndTurn() {
    // Save can be pressed while a piece is still on its way to the stack. That press just brings
    // Save back, because closing now would judge the order without the piece.
    if (gameC->IsPlacing()) {
        ShowSaveBtn();
    } else if (ischooseIngre) {
        CloseBurger();
    } else {
        gameC->ShowIngre();
        ShowSaveBtn();
    }
}

void UI_burgergame::CloseBurger() {
    // Covers the ingredients alone, as the sauce was judged when it landed.
    Judge(MeetsOrder(gameC->GetAllChooseIngre(), demandInfo.ingre), kRightIngredients, kUnnoticed);
    // Leaving "chooseingre" also makes the kitchen refuse further picks from the column.
    currentStep = "choosedecorate";
    SlideIn(*decorateScroll, {.y = kDecorationListY});
    gameC->ShowDecorateGame();
}

// The decoration.

void UI_burgergame::decorateBeginDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    // One drag item serves both lists and starts out set for patties, so without this the drop
    // would be ignored as belonging to an old step.
    spriteDrag->SetStep("choosedecorate");
    spriteDrag->PickUp(item, Art("burger_decorate", item), ScreenToWorld(screenPosition));
}

void UI_burgergame::Finish() {
    Hide(*decorateScroll);
    gameC->SaveBurger();
}

}  // namespace hall
