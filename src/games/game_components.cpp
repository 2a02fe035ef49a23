#include "games/game_components.h"

#include "games/dessert/cupcake/cupcake.h"
#include "games/frame/drag_copy.h"

namespace hall {

void AddGameComponents(ComponentTypes& types) {
    types.Add<DragCopy>();

    AddCupcakeComponents(types);
}

}  // namespace hall
