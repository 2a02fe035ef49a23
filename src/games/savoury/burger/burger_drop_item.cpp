/*
 * Handles an item released on the patty's place: it changes one picture, then tells the burger's
 * screen to move on or to offer Save.
 */
#include "games/savoury/burger/burger_drop_item.h"

#include "engine/scene/scene.h"
#include "games/savoury/burger/burger_ui.h"
#include "games/savoury/burger/burger_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {

void burgerDropItem::DroppedOn(Object& meat) {
    auto& gameUI = TheOne<UI_burgergame>();
    // Once a patty is in the fryer the screen is at "frygame", so another "choosemeat" drop does
    // nothing.
    if (cStep != gameUI.currentStep) return;
    if (cStep == "choosemeat") {
        PictureOf(meat).sprite = PictureOf(Self()).sprite;
        ShowEffect("BlinHeart");
        gameUI.SetChooseGameEnd(chooseNum);
    } else {
        PictureOf(TheOne<burgergameC>().burgerTrans->Child("end/decorate")).sprite = PictureOf(Self()).sprite;
        ShowEffect("SparkleyellowFullScreen");
        Sounds().PlayChooseSound();
        gameUI.ShowSaveBtn();
    }
}

}  // namespace hall
