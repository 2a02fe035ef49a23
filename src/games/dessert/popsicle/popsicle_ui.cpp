/*
 * Leads the player from mould to freezer and scores the mould, flavours, sprinkles and freezing
 * against the order, while popsicleC moves and pours. currentStep ties it together: it names the
 * handler that the save button runs, and tells a dragged mould from a dragged stick. Dropping the
 * mould ends the first step; the later ones end through the save button. An overflow in popsicleC
 * comes back through RestartGame.
 */
#include "games/dessert/popsicle/popsicle_ui.h"

#include "engine/render/camera.h"
#include "framework/levels/food_data.h"
#include "framework/progress/game_data.h"
#include "framework/timers/schedule_manager.h"
#include "games/dessert/popsicle/popsicle_pieces.h"
#include "games/dessert/popsicle/popsicle_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr Score kRightShape{.stars = 0.5F, .coins = 5};
constexpr Score kAllFlavors{.stars = 1.5F, .coins = 20};
constexpr Score kRightSprinkle{.coins = 5};
constexpr Score kAllSprinkles{.stars = 0.5F};
constexpr Score kFrozenOnTime{.stars = 0.5F};

constexpr float kAdmireMouldSeconds = 1;
constexpr float kStickListY = -395;

}  // namespace

void UI_popsicle::Describe(Schema<UI_popsicle>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("shapeScroll", &UI_popsicle::shapeScroll)
        .Field("flavorScroll", &UI_popsicle::flavorScroll)
        .Field("decorScroll", &UI_popsicle::decorScroll)
        .Field("stickScroll", &UI_popsicle::stickScroll)
        .Field("progress", &UI_popsicle::progress);
}

void UI_popsicle::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<popsicleC>();
    InitializedDemandInfo();
    // The order must be loaded by now, as its number of flavours decides how many layers are
    // poured and how high each may rise. It has to be from 1 to 3.
    gameC->SetTotalFlavor(static_cast<int>(demandInfo.flavor.size()));

    shapeScroll->OnItemBeginDrag.Add(this, &UI_popsicle::BeginDrag);
    flavorScroll->OnItemClicked.Add(this, &UI_popsicle::flavorClick);
    decorScroll->OnItemClicked.Add(this, &UI_popsicle::decorClick);
    stickScroll->OnItemBeginDrag.Add(this, &UI_popsicle::BeginDrag);
    SellFrom(*stickScroll, "Popsicle_stickLock_", "choosestick");

    // These names must match the values given to currentStep letter for letter. "chooseshape" has
    // no handler here, because dropping the mould ends that step.
    OnSave("chooseflavor", &UI_popsicle::EndPouring);
    OnSave("choosedecor", &UI_popsicle::EndSprinkling);
    OnSave("choosestick", &UI_popsicle::BeginFreezing);
    OnSave("freezegame", &UI_popsicle::EndFreezing);
}

void UI_popsicle::InitializedDemandInfo() {
    demandInfo = FoodData::Instance().GetpopsicleInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("popsicle_shape_", demandInfo.shape)
                  .Add("popsicle_flavor_", demandInfo.flavor)
                  .Add("popsicle_decor", demandInfo.decor),
              demandInfo.reward);
}

void UI_popsicle::OpenLists() {
    OpenUpTo(*shapeScroll, demandInfo.shape, "Lock_popsicleshape");
    OpenUpTo(*flavorScroll, demandInfo.flavor, "Lock_popsicleflavor");
    OpenUpTo(*decorScroll, demandInfo.decor, "Lock_popsicledecor");
}

// The mould.

void UI_popsicle::BeginGame() {
    SlideIn(*shapeScroll, {.tip = "popsicleshapeTip", .dragTo = gameC->popsicleTrans->Position()});
}

void UI_popsicle::BeginDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    auto& copy = gameContainer->Get<popsicleDropItem>("spritedrag");
    // Both lists share this one drag copy. The step is stored in it before IsMould is asked, since
    // that answer selects the picture: item 2 becomes "popsicle_shape_2" or "popsicle_stick2".
    copy.SetStep(currentStep);
    copy.PickUp(item, Art(copy.IsMould() ? "popsicle_shape_" : "popsicle_stick", item), ScreenToWorld(screenPosition));
}

void UI_popsicle::SetChoosegameEnd(int shape) {
    currentStep = "chooseflavor";
    JudgeAloud(IsOrdered(shape, demandInfo.shape), kRightShape);
    Hide(*shapeScroll);
    // Leaves the mould in view for a second before the flavour machine takes over.
    ScheduleManager::Schedule({this, &UI_popsicle::OfferFlavors}, kAdmireMouldSeconds);
}

// The flavours.

void UI_popsicle::OfferFlavors() {
    gameC->ShowFlavorGame();
    SlideIn(*flavorScroll, {.tip = "popsicleflavorTip"});
}

void UI_popsicle::flavorClick(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetFlavorColor(item);
    // The list stays away while this layer is poured. popsicleC::LayerFilled brings it back if
    // another layer is due.
    Hide(*flavorScroll);
    // Asked before the flavour is recorded, so that the list holds only the earlier ones. A
    // flavour that isn't wanted is still poured, but doesn't enter the list.
    const bool isWanted = IsStillWanted(item, demandInfo.flavor, chooseflavor);
    if (isWanted) chooseflavor.push_back(Text(item));
    Judge(isWanted, kAllFlavors.SharedAmong(static_cast<int>(demandInfo.flavor.size())));
}

// Called by popsicleC::ClearAway once the mould is empty and hidden. The paid flavours are
// forgotten together with the stars and coins, so that they can be earned again. chooseDecor needs
// no clearing, as sprinkles are chosen only after the pouring.
void UI_popsicle::RestartGame() {
    currentStep = "chooseshape";
    chooseflavor.clear();
    Show(*shapeScroll);
    GameData::Instance().ResetGameStarAndCoin();
}

void UI_popsicle::EndPouring() {
    gameC->ShowDecorGame();
    SlideIn(*decorScroll, {.tip = "popsicledecorTip"});
    currentStep = "choosedecor";
    Award(kSmile);
}

// The sprinkles.

void UI_popsicle::decorClick(int item, int /*lastItem*/) {
    TakeTurn(*decorScroll, item, demandInfo.decor, chooseDecor, kRightSprinkle);
    HideSaveBtn();
    gameC->SetDecorCandy(item);
    // From the second choice on, the sprinkles of the turn before are baked in. The first choice
    // has none before it, and those of the last turn are baked by EndSprinkling.
    if (chooseDecor.size() > 1) gameC->SaveDecor();
}

void UI_popsicle::EndSprinkling() {
    JudgeAloud(MeetsOrder(chooseDecor, demandInfo.decor), kAllSprinkles);
    currentStep = "choosestick";
    gameC->SaveDecor();
    SlideIn(*stickScroll, {.y = kStickListY});
    Hide(*decorScroll);
}

// The freezer.

void UI_popsicle::BeginFreezing() {
    currentStep = "freezegame";
    Hide(*stickScroll);
    gameC->ShowFreezegame();
}

void UI_popsicle::EndFreezing() {
    // Judged first, while the bar still stands where the player stopped the freezer.
    JudgeTiming(*progress, kFrozenOnTime, kShrug);
    gameC->SavePopsicle();
}

}  // namespace hall
