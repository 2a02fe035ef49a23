#pragma once

#include "engine/scene/component.h"

namespace hall {

/// One advert network, as `PluginManagerAD` sees it.
class BaseAds : public Component {
public:
    /// The network is ready for requests.
    bool IsInited = false;

    Action<> OnRewardClosed;
    Action<> OnRewardRewarded;
    Action<> OnInterstitialClosed;
    Action<> OnInterstitialShowed;
    Action<> OnRewardShowed;

protected:
    virtual void Init() = 0;

private:
    void Wake() override { Init(); }
    void OnDestroyed() override {
        OnRewardClosed = OnRewardRewarded = OnInterstitialClosed = OnInterstitialShowed = OnRewardShowed = {};
    }
};

/// The second network. It never becomes ready, so a build that chooses it shows no adverts.
class TencentAdsScript : public BaseAds {
    void Init() override {}
};

}  // namespace hall
