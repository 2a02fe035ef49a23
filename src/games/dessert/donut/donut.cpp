/*
 * Registers the donut game's screen, world, pieces and dragged tools as component types; Add needs
 * their full definitions, hence the includes.
 */
#include "games/dessert/donut/donut.h"

#include "games/dessert/donut/donut_pieces.h"
#include "games/dessert/donut/donut_tools.h"
#include "games/dessert/donut/donut_ui.h"
#include "games/dessert/donut/donut_world.h"

namespace hall {

void AddDonutComponents(ComponentTypes& types) {
    types.Add<UI_donuts, donutsC, donutsCollider, donutsDropItem, donutsCandy>();
    types.Add<glazeDrag, donutsIceDrag, donutsdecorDrag>();
}

}  // namespace hall
