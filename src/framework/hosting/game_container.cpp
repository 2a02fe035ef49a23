/*
 * Links a world controller to the UI root and its canvas. The root comes from the
 * `GameController`, or else from a search of the scene; without either, both links stay unset.
 */
#include "framework/hosting/game_container.h"

#include "engine/scene/scene.h"
#include "framework/hosting/game_controller.h"
#include "framework/hosting/native_2d_layer_scaler.h"
#include "framework/hosting/ui_container.h"

namespace hall {

void GameContainer::Wake() {
    const GameController* controller = GameController::Find();
    if (!controller) return;
    uiContainer = controller->uiContainer;
    if (!uiContainer) {
        const UIContainer* ui = Service<Scene>().Find<UIContainer>();
        if (!ui) return;
        uiContainer = ui->Self();
    }
    canvas = uiContainer->Parent();
    Self().GetOrAdd<Native2DLayerScaler>().referenceCanvas = canvas;
}

}  // namespace hall
