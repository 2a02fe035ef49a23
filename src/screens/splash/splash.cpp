/*
 * Keeps the splash up for four seconds, then changes to the start scene without a transition scene
 * or adverts.
 */
#include "screens/splash/splash.h"

#include "framework/resources/resources_manager.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr float kSplashSeconds = 4;
constexpr const char* kVoices[] = {"pass_ball1", "pass_ball2", "loading", "girl_laugh", "boy_laugh"};

}  // namespace

void UI_startAnimation::Start() { StartRoutine(PlayAnimationVoice()); }

Routine UI_startAnimation::PlayAnimationVoice() {
    co_await Seconds(kSplashSeconds);
    ResourcesManager::Instance()->ChangeScene("start", /*withTransitionScene=*/false, /*withAds=*/false);
}

void UI_startAnimation::OnDestroyed() {
    // A voice may still be sounding when the scene changes, so they are stopped here by name.
    for (const char* voice : kVoices) Sounds().StopSound(voice);
}

}  // namespace hall
