/*
 * Bridges the time between two screens. Waking starts the load of the pending scene, and a routine
 * then waits for its end, asks for the advert if allowed, and lets the count-down run out before
 * it opens the host scene. `Update` does the counting, and the advert's events pause and resume
 * it.
 */
#include "framework/resources/transition_scene.h"

#include "engine/core/time.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resources_manager.h"
#include "framework/timers/schedule_manager.h"

namespace hall {
namespace {

// Kept in a service, because it is set before the loading screen exists.
struct AdvertPermission {
    bool withAds = true;
};

}  // namespace

bool& TransitionScene::WithAds() { return Service<AdvertPermission>().withAds; }

void TransitionScene::Wake() {
    const Ref<ResourcesManager> resources = ResourcesManager::Instance();
    // Listens before the load starts, so that its end can't be missed.
    resources->OnLoadEnded.Add(this, &TransitionScene::OnLoadEnded);
    resources->LoadNextScene();
    if (!WithAds()) return;
    const Ref<PluginManagerAD> adverts = PluginManagerAD::Instance();
    adverts->OnInterstitialClosed.Add(this, &TransitionScene::OnInterstitialClosed);
    adverts->OnInterstitialShowed.Add(this, &TransitionScene::OnInterstitialShowed);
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
    if (WithAds()) Guarded([] { PluginManagerAD::Instance()->ShowInterstitial(); });
    while (deltaTime > kTimeTolerance) co_await NextFrame();
    Service<Scene>().Load(kGameScene);
}

void TransitionSceneExt::InitScene() {
    // No timer of the screen just left may fire into the next one.
    ScheduleManager::Instance().UnScheduleAll();
    // A food without an animation of its own leaves the screen as it is.
    if (Object* animation = Self().Find("animation/" + GameData::Instance().gameType)) animation->Show();
}

}  // namespace hall
