/*
 * Registers the component types that templates may name: first the ones that belong to no single
 * game, then those of each game through its own function. A component whose function is not called
 * here stays unknown to templates, so a new game needs a line of its own.
 */
#include "games/game_components.h"

#include "games/dessert/cupcake/cupcake.h"
#include "games/dessert/donut/donut.h"
#include "games/dessert/ice_cream/ice_cream.h"
#include "games/dessert/milkshake/milkshake.h"
#include "games/dessert/popsicle/popsicle.h"
#include "games/frame/amount_meter.h"
#include "games/frame/blob_piper.h"
#include "games/frame/drag_copy.h"
#include "games/frame/layer_pour.h"
#include "games/savoury/bubble_tea/bubble_tea.h"
#include "games/savoury/burger/burger.h"
#include "games/savoury/coffee/coffee.h"
#include "games/savoury/hotdog/hotdog.h"
#include "games/savoury/juice/juice.h"
#include "games/savoury/pizza/pizza.h"
#include "games/savoury/taco/taco.h"

namespace hall {

void AddGameComponents(ComponentTypes& types) {
    // Registered once for all games. The bubble tea, for one, looks up a LayerPour on its machine
    // but does not register it itself.
    types.Add<AmountMeter, BlobPiper, DragCopy, LayerPour>();

    AddCupcakeComponents(types);
    AddDonutComponents(types);
    AddIceCreamComponents(types);
    AddPopsicleComponents(types);
    AddMilkshakeComponents(types);
    AddCoffeeComponents(types);
    AddBubbleTeaComponents(types);
    AddJuiceComponents(types);
    AddBurgerComponents(types);
    AddHotdogComponents(types);
    AddPizzaComponents(types);
    AddTacoComponents(types);
}

}  // namespace hall
