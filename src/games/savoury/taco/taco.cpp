/*
 * Registers the taco's component types, from its UI and world to the spoon's falling pieces, in
 * one call.
 */
#include "games/savoury/taco/taco.h"

#include "games/savoury/taco/taco_pieces.h"
#include "games/savoury/taco/taco_ui.h"
#include "games/savoury/taco/taco_world.h"

namespace hall {

void AddTacoComponents(ComponentTypes& types) {
    types.Add<UI_tacogame, tacogameC, tacoDropItem, tacosauceDrag, tacoCollider, tacoIngreDrag, tacoIngre>();
}

}  // namespace hall
