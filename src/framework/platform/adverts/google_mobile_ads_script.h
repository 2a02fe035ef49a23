#pragma once

#include <memory>

#include "framework/platform/adverts/advert_sdk.h"
#include "framework/platform/adverts/base_ads.h"

namespace hall {

/// The network behind the run's `AdvertSdk`. It keeps one advert of each kind in stock: a failed load is tried again,
/// and an advert that has been shown is replaced.
class GoogleMobileAdsScript : public BaseAds {
public:
    /// Names the test device in every request.
    bool testAD = false;

    /// 1 is the top; anything else the bottom. It applies from the next banner on.
    void SetBannerPos(int posType);
    AdRequest CreateAdRequest() const;

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();

    bool IsBannerLoaded() const { return isBannerLoaded; }
    bool IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }
    bool IsRewardLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardBasedVideo();

private:
    void Init() override;
    void ListenToBanner();
    void ListenToInterstitial();
    void ListenToRewardedVideo();
    void LogOn(Event<>& event, const char* line);
    void RequestLater(void (GoogleMobileAdsScript::*request)(), float seconds);

    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    Ref<RewardedAd> rewardBasedVideo;
    bool isBannerLoaded = false;
    AdPosition bannerPos = AdPosition::Bottom;
    bool isShowBanner = false;  // a banner is wanted on screen
};

}  // namespace hall
