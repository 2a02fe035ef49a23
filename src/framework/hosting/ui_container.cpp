/*
 * Links a screen to the world root held by the scene's `GameController`, if there is one.
 */
#include "framework/hosting/ui_container.h"

#include "framework/hosting/game_controller.h"

namespace hall {

void UIContainer::Start() {
    if (const GameController* controller = GameController::Find()) gameContainer = controller->gameContainer;
}

}  // namespace hall
