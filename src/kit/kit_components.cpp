/*
 * Registers the component classes of the kit in one place, grouped by the folder or job they
 * belong to, so that templates can name them.
 */
#include "kit/kit_components.h"

#include "kit/drag/sprite_drag.h"
#include "kit/drag/ugui_drag.h"
#include "kit/fitting/screen_fitting.h"
#include "kit/hud/common_ui.h"
#include "kit/hud/progress_c.h"
#include "kit/painter/finger_painting.h"
#include "kit/painter/paint_complete_checker.h"
#include "kit/picker/scroll_view.h"
#include "kit/shaker/shaker.h"
#include "kit/touch/machine_game.h"
#include "kit/touch/sprite_layer_input_manager.h"
#include "kit/touch/sprite_touch.h"
#include "kit/touch/trigger_event.h"

namespace hall {

// A new component needs its header above and its type in one of these calls. Helpers that are not
// components, such as Native2dScreenUtil, do not belong here.
void AddKitComponents(ComponentTypes& types) {
    types.Add<RenderTexturePainter, ScribblePeopleTest, PaintCompleteChecker>();
    types.Add<SpriteDrag, UGUIDrag>();
    types.Add<ScrollView>();
    types.Add<commonUI, progressC>();
    types.Add<Native2dAnchor, Native2dCamera2DSetting>();
    types.Add<decorDragCon>();
    types.Add<machinegame, SpriteLayerInputManager, SpriteTouch, TriggerEvent>();
}

}  // namespace hall
