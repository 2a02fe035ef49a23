/*
 * Passes the number of the dropped meat to the taco's world and then its UI, and limits how long
 * the sauce bottle lasts.
 */
#include "games/savoury/taco/taco_pieces.h"

#include "games/savoury/taco/taco_ui.h"
#include "games/savoury/taco/taco_world.h"

namespace hall {
namespace {

constexpr float kBottleSeconds = 11;

}  // namespace

void tacoDropItem::DroppedOn(Object& /*pan*/) {
    auto& gameC = Self().Get<tacogameC>("..");
    gameC.SetMeat(chooseNum);
    gameC.gameUI->SetChooseGameEnd(chooseNum);
}

void tacosauceDrag::Aimed(bool overFood) {
    if (overFood) squirting_.Start();
}

void tacosauceDrag::Spend(float seconds) {
    timer += seconds;
    // Once more than 11 seconds have added up, the bottle calls ShotIce and then hides itself.
    if (timer <= kBottleSeconds) return;
    ShotIce();
    Self().Hide();
}

}  // namespace hall
