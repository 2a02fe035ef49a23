/*
 * Registers the component types of the ice cream game in a single call. A new component type for
 * this game belongs in this list.
 */
#include "games/dessert/ice_cream/ice_cream.h"

#include "games/dessert/ice_cream/conveyor.h"
#include "games/dessert/ice_cream/ice_cream_pieces.h"
#include "games/dessert/ice_cream/ice_cream_ui.h"
#include "games/dessert/ice_cream/ice_cream_world.h"

namespace hall {

void AddIceCreamComponents(ComponentTypes& types) {
    types.Add<UI_icegame, icegameC, movecream, icedropItem, icesingleCandy, iceCollider>();
}

}  // namespace hall
