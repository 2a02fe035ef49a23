/*
 * Registers the coffee's screen and its world as component types in one call.
 */
#include "games/savoury/coffee/coffee.h"

#include "games/savoury/coffee/coffee_ui.h"
#include "games/savoury/coffee/coffee_world.h"

namespace hall {

void AddCoffeeComponents(ComponentTypes& types) { types.Add<UI_coffeegame, coffeegameC>(); }

}  // namespace hall
