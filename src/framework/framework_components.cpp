#include "framework/framework_components.h"

#include "framework/hosting/game_container.h"
#include "framework/hosting/game_controller.h"
#include "framework/hosting/game_manager.h"
#include "framework/hosting/native_2d_layer_scaler.h"
#include "framework/hosting/ui_container.h"
#include "framework/loading/transition_scene.h"
#include "framework/resources/resources_manager.h"

namespace hall {

void AddFrameworkComponents(ComponentTypes& types) {
    types.Add<GameManager, GameController, GameContainer, UIContainer, Native2DLayerScaler>();
    types.Add<ResourcesManager, TransitionSceneExt>();
}

}  // namespace hall
