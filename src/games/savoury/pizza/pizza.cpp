/*
 * Registers the pizza's UI, its world, the cheese drag and the cutter with the engine's component
 * table in one call.
 */
#include "games/savoury/pizza/pizza.h"

#include "games/savoury/pizza/cheese_grater.h"
#include "games/savoury/pizza/pizza_cutter.h"
#include "games/savoury/pizza/pizza_ui.h"
#include "games/savoury/pizza/pizza_world.h"

namespace hall {

void AddPizzaComponents(ComponentTypes& types) { types.Add<UI_pizzagame, pizzagameC, pizzacheeseDrag, pizzacutgame>(); }

}  // namespace hall
