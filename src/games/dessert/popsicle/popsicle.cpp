/*
 * Registers the popsicle game's six component types with the engine in one call, so that scenes
 * and templates can use them.
 */
#include "games/dessert/popsicle/popsicle.h"

#include "games/dessert/popsicle/popsicle_pieces.h"
#include "games/dessert/popsicle/popsicle_ui.h"
#include "games/dessert/popsicle/popsicle_world.h"

namespace hall {

void AddPopsicleComponents(ComponentTypes& types) {
    types.Add<UI_popsicle, popsicleC, popsicleCollider, popsicleDropItem, popsicleCandy, popsicleDecorDrag>();
}

}  // namespace hall
