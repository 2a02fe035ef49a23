/*
 * Registers the juice game's screen, its bar and the timing meter as components.
 */
#include "games/savoury/juice/juice.h"

#include "games/savoury/juice/juice_ui.h"
#include "games/savoury/juice/juice_world.h"

namespace hall {

void AddJuiceComponents(ComponentTypes& types) { types.Add<UI_juicegame, juicegameC, DecorMeter>(); }

}  // namespace hall
