/*
 * Takes the current run's component registry and passes it to the framework, kit, screens and
 * games in turn, so each adds its own types.
 */
#include "app/components.h"

#include "engine/core/services.h"
#include "framework/framework_components.h"
#include "games/game_components.h"
#include "kit/kit_components.h"
#include "screens/screen_components.h"

namespace hall {

void AddAllComponents() {
    ComponentTypes& types = Service<ComponentTypes>();
    AddFrameworkComponents(types);
    AddKitComponents(types);
    AddScreenComponents(types);
    AddGameComponents(types);
}

}  // namespace hall
