/*
 * Registers the burger's screen, its kitchen and its dragged item as component types in one call.
 */
#include "games/savoury/burger/burger.h"

#include "games/savoury/burger/burger_drop_item.h"
#include "games/savoury/burger/burger_ui.h"
#include "games/savoury/burger/burger_world.h"

namespace hall {

void AddBurgerComponents(ComponentTypes& types) { types.Add<UI_burgergame, burgergameC, burgerDropItem>(); }

}  // namespace hall
