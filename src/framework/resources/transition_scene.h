#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The loading screen. It has the pending logical scene loaded, may show an interstitial, and gives way to "GameScene"
/// once the archives are in and it has been seen for three seconds.
class TransitionScene : public Component {
public:
    /// Whether the next loading screen may show an interstitial. `ResourcesManager::ChangeScene` sets it.
    static bool& WithAds();

    void OnLoadEnded() { isLoadEnded = true; }
    void OnInterstitialShowed() { canJump = false; }
    void OnInterstitialClosed() { canJump = true; }

    /// Seconds of the count-down still to run.
    float deltaTime = 3;
    bool isLoadEnded = false;
    /// The count-down stands still while an interstitial covers the screen.
    bool canJump = true;

protected:
    /// On the first frame, before the wait starts.
    virtual void InitScene() = 0;

    void Wake() override;
    void Start() override;
    void Update() override;

private:
    Routine SwitchWhenReady();
};

/// The game's loading screen, which plays the animation of the current food.
class TransitionSceneExt : public TransitionScene {
protected:
    void InitScene() override;
};

}  // namespace hall
