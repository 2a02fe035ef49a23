/*
 * Runs the hotdog's kitchen for the UI: it starts the grilling against the UI's timing bar, then
 * swaps the barbecue for the board. The bottle's onSauceDone goes straight to the UI, which asks
 * back through GetAllSauce.
 */
#include "games/savoury/hotdog/hotdog_world.h"

#include "games/savoury/hotdog/hotdog_pieces.h"
#include "games/savoury/hotdog/hotdog_ui.h"
#include "kit/pictures.h"

namespace hall {
namespace {

/// How strongly the marks of the grate show at the bar's mark.
constexpr float kWellGrilled = 0.3F;
constexpr float kBunOnBoardY = -1.07F;
constexpr float kBunSeconds = 0.5F;

}  // namespace

void hotdoggameC::Start() {
    StreetFoodWorld::Start();
    gameUI = uiContainer->Get<UI_hotdoggame>();
    Self().Get<sauceDrag>("saucegame/sauce").onSauceDone.Add(gameUI.Get(), &UI_hotdoggame::OfferMissingSauce);
}

void hotdoggameC::Grill() {
    Child("frygame/fryBG/smog").Show();
    // The bar gets its amount before grilling_ starts to follow it.
    gameUI->progress->GenerateAmount();
    grilling_.Start(*gameUI->progress, {Food().Child("sausage/mask"), kWellGrilled}, {Food().Child("sausage/burnt")});
}

void hotdoggameC::ShowSaucegame() {
    grilling_.Stop();
    Child("frygame").Hide();
    Child("saucegame").Show();
    Child("board").Show();

    Object& bun = Food();
    // The three tweens run together. The bun and its bg are separate pictures, so each needs its
    // own fade.
    tween::LocalMoveY(bun, kBunOnBoardY, kBunSeconds);
    tween::Fade(PictureOf(bun), 1, kBunSeconds);
    tween::Fade(PictureOf(bun.Child("bg")), 1, kBunSeconds);
}

const ItemList& hotdoggameC::GetAllSauce() const { return Bottle().GetChooseIceStr(); }

}  // namespace hall
