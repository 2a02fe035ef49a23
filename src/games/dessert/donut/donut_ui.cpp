/*
 * Leads the player through the donut's steps and scores them against the order. List handlers pass
 * the chosen item to the world, while the End handlers close a step, bring in the next list and
 * set currentStep. Those step names must match the ones given to OnSave in Start. The mould step
 * has no such entry: it ends when the donut reports that the mould has gone. The save button comes
 * back from several places, some of them events of the world's tools.
 */
#include "games/dessert/donut/donut_ui.h"

#include "engine/render/camera.h"
#include "framework/levels/food_data.h"
#include "games/dessert/donut/donut_pieces.h"
#include "games/dessert/donut/donut_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

// Used for the mould, the glaze and the sprinkles. With all six judgements right, these constants
// add up to 3 stars and 5 + 25 + 5 + 10 + 10 + 5 = 60 coins.
constexpr Score kRightChoice{.stars = 0.5F, .coins = 5};
constexpr Score kGoldenBrown{.stars = 0.5F, .coins = 25};
constexpr Score kMistimed{.coins = 5, .reaction = Reaction::Near};
constexpr Score kWellCovered{.stars = 0.5F, .coins = 10};
constexpr Score kRightIcing{.stars = 0.5F, .coins = 10};

}  // namespace

void UI_donuts::Describe(Schema<UI_donuts>& schema) {
    schema.Inherit<MiniGameUi>()
        .Field("mouldScroll", &UI_donuts::mouldScroll)
        .Field("glazeScroll", &UI_donuts::glazeScroll)
        .Field("iceScroll", &UI_donuts::iceScroll)
        .Field("decorScroll", &UI_donuts::decorScroll)
        .Field("boxScroll", &UI_donuts::boxScroll)
        .Field("progress", &UI_donuts::progress);
}

void UI_donuts::Start() {
    MiniGameUi::Start();
    gameC = gameContainer->Get<donutsC>();
    // Fills demandInfo, which the lists and all the judgements read.
    InitializedDonutsInfo();

    mouldScroll->OnItemBeginDrag.Add(this, &UI_donuts::mouldBeginDrag);
    glazeScroll->OnItemClicked.Add(this, &UI_donuts::glazeClicked);
    iceScroll->OnItemClicked.Add(this, &UI_donuts::IceClicked);
    decorScroll->OnItemClicked.Add(this, &UI_donuts::decorClick);
    boxScroll->OnItemClicked.Add(this, &UI_donuts::BoxClicked);
    SellFrom(*boxScroll, "Donuts_boxLock_", "choosebox");

    OnSave("frygame", &UI_donuts::EndFrying);
    OnSave("glazegame", &UI_donuts::EndGlazing);
    OnSave("icegame", &UI_donuts::EndIcing);
    OnSave("choosedecor", &UI_donuts::EndSprinkling);
    OnSave("choosebox", &UI_donuts::Finish);
}

void UI_donuts::InitializedDonutsInfo() {
    demandInfo = FoodData::Instance().GetDonutsInfo(CurrentLevel());
    ShowOrder(OrderMenu()
                  .Add("donuts_shape", demandInfo.donutsshape)
                  .Add("donuts_glaze", demandInfo.donutglaze)
                  .Add("donuts_icing", demandInfo.donutsice)
                  .Add("donuts_decor", demandInfo.decors),
              demandInfo.donutsreward);
}

void UI_donuts::OpenLists() {
    OpenUpTo(*mouldScroll, demandInfo.donutsshape, "Lock_donutsshape");
    OpenUpTo(*glazeScroll, demandInfo.donutglaze, "Lock_donutsglaze");
    OpenUpTo(*iceScroll, demandInfo.donutsice, "Lock_donutsice");
    OpenUpTo(*decorScroll, demandInfo.decors, "Lock_donutsdecor");
}

// The mould.

void UI_donuts::BeginGame() {
    SlideIn(*mouldScroll, {.tip = "donutsshapeTip", .dragTo = gameC->Child("choosemould").Position()});
}

void UI_donuts::mouldBeginDrag(int item, Vec2 screenPosition, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    // The finger's position is in screen units, but the dragged mould lives in the world.
    gameContainer->Get<donutsDropItem>("spritedrag")
        .PickUp(item, Art("donuts_shape", item), ScreenToWorld(screenPosition));
}

// Called when the mould is tapped, not when it is dropped.
void UI_donuts::JudgeMould(int mould) const {
    const bool isRight = IsOrdered(mould, demandInfo.donutsshape);
    Judge(isRight, kRightChoice);
    if (isRight) ShowEffect("BlinStar", gameC->donutsTrans->Position());
}

// The fryer.

void UI_donuts::SetChooseshapeEnd() {
    // The bar gets its amount before the fryer starts running against it.
    progress->GenerateAmount();
    gameC->StartFrying(*progress);
    currentStep = "frygame";
    ShowSaveBtn();
}

void UI_donuts::EndFrying() {
    // Frying ends before the timing is judged, so the bar is no longer being driven by the fryer.
    gameC->StopFrying();
    SlideIn(*glazeScroll, {.tip = "donutsglazeTip"});
    currentStep = "glazegame";
    JudgeTiming(*progress, kGoldenBrown, kMistimed);
}

// The glaze.

void UI_donuts::glazeClicked(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    // A hit keeps the bar up a while longer, over where the jug comes in.
    progress->Self().Hide();
    // The donut already knows its mould, so the item alone is enough to pick a glaze of the right
    // shape.
    gameC->Donut().SetGlaze(item);
    gameC->ShowGlazeGame(item);
    Hide(*glazeScroll);
    Judge(IsOrdered(item, demandInfo.donutglaze), kRightChoice);
}

void UI_donuts::EndGlazing() {
    SlideIn(*iceScroll, {.tip = "donutsiceTip"});
    gameC->Child("glazegame").Hide();
    currentStep = "icegame";
    // Judges how many puddles were poured; the flavour was scored when it was chosen.
    const bool isCovered = gameC->Donut().CheckGlazeComplete();
    Judge(isCovered, kWellCovered, kShrug);
    if (isCovered) Sounds().PlaySound("putright");
}

// The icing. Its list stays, so that the child can change bags between strokes.

void UI_donuts::IceClicked(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    // Nothing is scored yet, since several icings may be used. EndIcing judges them together.
    gameC->showIceGame(item);
}

void UI_donuts::EndIcing() {
    Hide(*iceScroll);
    currentStep = "choosedecor";
    gameC->showDecorGame();
    SlideIn(*decorScroll, {.tip = "donutdecorTip"});
    // Read after showDecorGame, which makes the bag bake its last dab. The order names one icing,
    // so it is wrapped in a list to be compared.
    Judge(MeetsOrder(gameC->GetAllChooseIce(), {demandInfo.donutsice}), kRightIcing);
}

// Sprinkles.

void UI_donuts::decorClick(int item, int /*lastItem*/) {
    TakeTurn(*decorScroll, item, demandInfo.decors, chooseDecor);
    // Stays away during the shake, so the step can't be ended halfway. The world's ShowUI brings
    // it back.
    HideSaveBtn();
    gameC->SetDecorCandy(item);
    // TakeTurn has added the item by now. At the first pick the size is 1 and there is nothing to
    // bake; at the second it is 2, and the first sprinkles are baked.
    if (chooseDecor.size() > 1) gameC->SaveDecor();
}

void UI_donuts::EndSprinkling() {
    Hide(*decorScroll);
    SlideIn(*boxScroll);
    currentStep = "choosebox";
    // Also bakes the last shaker's sprinkles, which no further pick would do.
    gameC->showboxGame();
    Judge(MeetsOrder(chooseDecor, demandInfo.decors), kRightChoice);
}

// The box.

void UI_donuts::BoxClicked(int item, int /*lastItem*/) {
    Sounds().PlayUIButtonSound();
    gameC->SetBox(item);
    // The box isn't judged, and another one can be tapped before saving.
    ShowSaveBtn();
}

void UI_donuts::Finish() {
    Hide(*boxScroll);
    gameC->SaveDonuts();
}

}  // namespace hall
