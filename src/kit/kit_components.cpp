#include "kit/kit_components.h"

#include "kit/drag/sprite_drag.h"
#include "kit/fitting/screen_fitting.h"
#include "kit/painter/finger_painting.h"
#include "kit/painter/paint_complete_checker.h"
#include "kit/shaker/shaker.h"
#include "kit/touch/machine_game.h"
#include "kit/touch/sprite_layer_input_manager.h"
#include "kit/touch/sprite_touch.h"
#include "kit/touch/trigger_event.h"

namespace hall {

void AddKitComponents(ComponentTypes& types) {
    types.Add<RenderTexturePainter, ScribblePeopleTest, PaintCompleteChecker>();
    types.Add<SpriteDrag>();
    types.Add<Native2dAnchor, Native2dCamera2DSetting>();
    types.Add<decorDragCon>();
    types.Add<machinegame, SpriteLayerInputManager, SpriteTouch, TriggerEvent>();
}

}  // namespace hall
