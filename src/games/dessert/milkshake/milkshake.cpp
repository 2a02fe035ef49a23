/*
 * Registers the milkshake's component types in one call; a new one belongs in this list.
 */
#include "games/dessert/milkshake/milkshake.h"

#include "games/dessert/milkshake/milkshake_ui.h"
#include "games/dessert/milkshake/milkshake_world.h"

namespace hall {

void AddMilkshakeComponents(ComponentTypes& types) { types.Add<UI_milkgame, milkgameC, milkCandy>(); }

}  // namespace hall
