/*
 * Handles the hotdog's two drags. A dropped sausage gives its picture to the bun and its number to
 * the UI, while the bottle counts its seconds over the food and raises onSauceDone when it is put
 * away.
 */
#include "games/savoury/hotdog/hotdog_pieces.h"

#include "games/savoury/hotdog/hotdog_ui.h"
#include "games/savoury/hotdog/hotdog_world.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kSecondsForOneSauce = 11;
constexpr float kSecondsForAllSauces = 12;

}  // namespace

void hotdogDropItem::DroppedOn(Object& bun) {
    PictureOf(bun.Child("sausage")).sprite = PictureOf(Self()).sprite;
    Self().Get<hotdoggameC>("..").gameUI->SetChooseGameEnd(chooseNum);
}

void sauceDrag::SetColor(Color color, SpritePtr surround, std::string id) {
    SauceTrail::SetColor(color, std::move(surround), std::move(id));
    timer = 0;
}

void sauceDrag::Aimed(bool overFood) {
    if (overFood) {
        squirting_.Start();
    } else {
        squirting_.Stop();
    }
}

void sauceDrag::Spend(float seconds) {
    // SetColor resets only timer, so after 8 seconds with one sauce the next is put away a little
    // past 4, when totaltimer exceeds 12.
    timer += seconds;
    totaltimer += seconds;
    const bool sauceIsOut = timer >= kSecondsForOneSauce;
    if (sauceIsOut) timer = 0;
    if ((sauceIsOut && HasStroke()) || totaltimer > kSecondsForAllSauces) PutAway();
}

void sauceDrag::PutAway() {
    ShotIce();
    Self().Hide();
    // The next sauce should be found in the usual place, and not where this one ran out.
    Self().Get<SpriteDrag>().SetDefaultPosition();
    onSauceDone();
}

}  // namespace hall
