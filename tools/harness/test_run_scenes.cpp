// The ways in which a `TestRun` gets into the game.

#include <algorithm>

#include "engine/assets/resources.h"
#include "framework/hosting/game_controller.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resources_manager.h"
#include "harness/test_run.h"

namespace hall {
namespace {

/// A template that is only the objects of "GameScene", without the controller that would put up a screen.
constexpr const char* kStageScene = "Stage";

}  // namespace

void TestRun::Launch() { Service<Scene>().Load(kFirstScene); }

void TestRun::StartServices() {
    // A manager that is already there is kept, so a run can enter one scene after another.
    if (!ResourcesManager::Instance()) {
        const TemplatePtr services = Service<Resources>().LoadTemplate("Services");
        if (!services) throw Fault("The content has not been packed: build the target \"content\"");
        services->Instantiate();
    }
    // When the common set is ready already, no frame passes here.
    if (!AdvanceUntil([] { return ResourcesManager::Instance()->IsReady(); }, 1)) throw Fault("No common set");
}

void TestRun::Enter(const std::string& scene) {
    StartServices();
    GameData& data = GameData::Instance();
    // Set before the change begins, so that the new scene finds its food. A scene that is not a
    // food leaves the current one alone.
    if (std::ranges::count(data.allGame, scene) > 0) data.gameType = scene;
    ResourcesManager::Instance()->ChangeScene(scene, false, false);
    if (!AwaitScene(scene, 1)) throw Fault("The scene ", scene, " did not come up");
}

Object& TestRun::EnterEmpty(const std::string& scene) {
    auto& source = Service<Scene>().sceneSource;
    // This has to be a copy: the wrapper below takes the place of `source`, and would call itself
    // without end if it went through the reference.
    const auto usual = source;
    source = [usual](const std::string&) {
        ResourcesManager::Instance()->ReleaseMemory();
        return usual(kStageScene);
    };
    Enter(scene);
    // From here on, scenes load in the usual way again.
    source = usual;
    return *Service<Scene>().FindObject("Main Canvas");
}

// Without a manager the answer is no, so this can be asked before the services have started.
bool TestRun::IsAt(const std::string& scene) const {
    const Ref<ResourcesManager> resources = ResourcesManager::Instance();
    return resources && !resources->IsChanging() && resources->SceneName() == scene;
}

bool TestRun::AwaitScene(const std::string& scene, float limit) {
    if (!AdvanceUntil([&] { return IsAt(scene); }, limit)) return false;
    Step();
    return true;
}

// Both roots come from the scene's controller, which the stage of `EnterEmpty` does not have.
Object& TestRun::UiRoot() { return *TheOne<GameController>().uiContainer; }

Object& TestRun::WorldRoot() { return *TheOne<GameController>().gameContainer; }

}  // namespace hall
