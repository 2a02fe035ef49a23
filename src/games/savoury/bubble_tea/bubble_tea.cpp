/*
 * Registers the bubble tea's screen and its world, which look each other up when they start.
 */
#include "games/savoury/bubble_tea/bubble_tea.h"

#include "games/savoury/bubble_tea/bubble_tea_ui.h"
#include "games/savoury/bubble_tea/bubble_tea_world.h"

namespace hall {

void AddBubbleTeaComponents(ComponentTypes& types) { types.Add<UI_bubblegame, bubblegameC>(); }

}  // namespace hall
