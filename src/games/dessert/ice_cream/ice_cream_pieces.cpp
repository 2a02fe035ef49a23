#include "games/dessert/ice_cream/ice_cream_pieces.h"

#include "engine/scene/scene.h"
#include "games/dessert/ice_cream/ice_cream_ui.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {

void icedropItem::DroppedOn(Object& holder) {
    auto& gameUI = TheOne<UI_icegame>();
    // The shelf stays for a second after the first cup, long enough to fetch another.
    if (gameUI.currentStep != "choosecup") return;
    PictureOf(holder).sprite = PictureOf(Self()).sprite;
    gameUI.SetChooseShapeEnd(chooseNum);
    ShowEffect("BlinHeart");
}

}  // namespace hall
