#include "framework/loading/transition_scene.h"

#include "engine/core/time.h"
#include "framework/resources/resources_manager.h"

namespace hall {
namespace {

struct AdvertPermission {
    bool withAds = true;
};

}  // namespace

bool& TransitionScene::WithAds() { return Service<AdvertPermission>().withAds; }

void TransitionScene::Wake() {
    const Ref<ResourcesManager> resources = ResourcesManager::Instance();
    resources->OnLoadEnded.Add(this, &TransitionScene::OnLoadEnded);
    resources->LoadNextScene();
    if (!WithAds()) return;
}

void TransitionScene::Start() {
    InitScene();
    StartRoutine(SwitchWhenReady());
}

void TransitionScene::Update() {
    if (canJump) deltaTime -= FrameTime();
}

Routine TransitionScene::SwitchWhenReady() {
    while (!isLoadEnded) co_await NextFrame();
    // Trouble with an advert must not keep the child on this screen.
    while (deltaTime > kTimeTolerance) co_await NextFrame();
    Service<Scene>().Load(kGameScene);
}

void TransitionSceneExt::InitScene() {
    // No timer of the screen just left may fire into the next one.
}

}  // namespace hall
