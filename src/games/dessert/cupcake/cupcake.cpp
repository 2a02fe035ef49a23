/*
 * Adds the component types of the cupcake game to the given registry in one call; the includes
 * supply their definitions.
 */
#include "games/dessert/cupcake/cupcake.h"

#include "games/dessert/cupcake/cupcake_pieces.h"
#include "games/dessert/cupcake/cupcake_ui.h"
#include "games/dessert/cupcake/cupcake_world.h"
#include "games/dessert/cupcake/piping_bag.h"

namespace hall {

void AddCupcakeComponents(ComponentTypes& types) {
    types.Add<UI_cupcake, cupcakeC, CakeCollider, cakeDropItem, decorateCon, creamCon, decorDrag, singleCandy>();
}

}  // namespace hall
