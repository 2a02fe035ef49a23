/*
 * Registers the hotdog game's screen, kitchen, draggable pieces and sauce area, so that scenes can
 * be built from them.
 */
#include "games/savoury/hotdog/hotdog.h"

#include "games/savoury/hotdog/hotdog_pieces.h"
#include "games/savoury/hotdog/hotdog_ui.h"
#include "games/savoury/hotdog/hotdog_world.h"

namespace hall {

void AddHotdogComponents(ComponentTypes& types) {
    types.Add<UI_hotdoggame, hotdoggameC, hotdogDropItem, sauceDrag, hotdogCollider, hotdogIngreDrag, hotdogIngre>();
}

}  // namespace hall
