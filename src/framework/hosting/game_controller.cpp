/*
 * Gives a screen its two roots as it wakes. Each is either found in the scene or made from the
 * template of its name, and then memory is released.
 */
#include "framework/hosting/game_controller.h"

#include "framework/hosting/game_container.h"
#include "framework/hosting/ui_container.h"
#include "framework/resources/resources_manager.h"
#include "framework/resources/resoureces_searcher.h"

namespace hall {
namespace {

template <class Container>
Object* FindOrMakeRoot(const std::string& name, Object* parent) {
    // A root already in the scene wins, and then `name` and `parent` go unused.
    if (const Container* placed = Service<Scene>().Find<Container>()) return &placed->Self();
    const TemplatePtr recipe = ResourecesSearcher::Instance().GetObject(name);
    if (!recipe) return nullptr;

    Object& root = recipe->Instantiate(parent);
    // The new root takes its parent's origin, whatever placement its template has.
    root.SetLocalRotation(0);
    root.SetLocalPosition({});
    root.localDepth = 0;
    root.name = name;
    return &root;
}

}  // namespace

void GameController::Describe(Schema<GameController>& schema) {
    schema.Field("UIName", &GameController::UIName).Field("GameName", &GameController::GameName);
}

GameController* GameController::Find() {
    GameController* controller = Service<Scene>().Find<GameController>();
    if (!controller) LogWarning("GameController请挂载在Main Canvas上");
    return controller;
}

void GameController::Wake() {
    // The UI comes first: the world controller looks for it as it wakes.
    uiContainer = FindOrMakeRoot<UIContainer>(UIName, &Self());
    // Without a parent it stands beside the canvas, not under it.
    gameContainer = FindOrMakeRoot<GameContainer>(GameName, nullptr);
    ResourcesManager::Instance()->ReleaseMemory();
}

}  // namespace hall
