/*
 * Registers the framework's component types, grouped by their area: hosting, capture, resources
 * and loading, then platform and popups. A new framework component that templates are to use needs
 * its header included above and its type added to one of these calls.
 */
#include "framework/framework_components.h"

#include "framework/capture/shot_fun.h"
#include "framework/hosting/game_container.h"
#include "framework/hosting/game_controller.h"
#include "framework/hosting/game_manager.h"
#include "framework/hosting/native_2d_layer_scaler.h"
#include "framework/hosting/ui_container.h"
#include "framework/loader/res_manager.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/platform/host/plugin_manager.h"
#include "framework/platform/stand_in/advert_card.h"
#include "framework/popups/lock_page.h"
#include "framework/resources/resources_manager.h"
#include "framework/resources/transition_scene.h"

namespace hall {

void AddFrameworkComponents(ComponentTypes& types) {
    types.Add<GameManager, GameController, GameContainer, UIContainer, Native2DLayerScaler>();
    types.Add<ShotFun>();
    types.Add<ResourcesManager, TransitionSceneExt, ResManager>();
    types.Add<PluginManagerAD, PluginManager, AdvertCard, LockPage>();
}

}  // namespace hall
