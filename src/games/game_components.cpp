#include "games/game_components.h"

#include "games/dessert/cupcake/cupcake.h"
#include "games/frame/drag_copy.h"
#include "games/savoury/hotdog/hotdog.h"
#include "games/savoury/taco/taco.h"

namespace hall {

void AddGameComponents(ComponentTypes& types) {
    types.Add<DragCopy>();

    AddCupcakeComponents(types);
    AddHotdogComponents(types);
    AddTacoComponents(types);
}

}  // namespace hall
