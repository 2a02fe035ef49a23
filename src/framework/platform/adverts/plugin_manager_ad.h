#pragma once

#include <string>

#include "framework/component_singleton.h"

namespace hall {

class BaseAds;
class GoogleMobileAdsScript;
class TencentAdsScript;

/// Adverts, as the screens see them. A screen asks for a reward under a name of its own, and acts when
/// `OnRewardRewarded` brings that name back.
class PluginManagerAD : public ComponentSingleton<PluginManagerAD> {
public:
    enum class BannerPos { Top = 1, Bottom = 2 };
    enum class BannerType { None, Admob, CSJ, Tencent };
    friend constexpr const char* EnumNames(BannerPos) { return "Top=1 Bottom=2"; }

    static void Describe(Schema<PluginManagerAD>& schema);

    BannerPos bannerPos = BannerPos::Bottom;
    bool csjad = true;       ///< Nothing reads it.
    bool admob = true;       ///< Use the first network.
    bool tecent = true;      ///< Use the second, when `isChinaGP` is set.
    bool isChinaGP = false;  ///< The configuration in which no advert is ever shown.

    Event<> OnAdShowFailed;
    Event<> OnRewardClosed;
    /// With the pending reward's name. Every subscriber hears it, so each must check the name.
    Event<const std::string&> OnRewardRewarded;
    /// After a pending reward has been paid.
    Event<> OnInterstitialClosed;
    Event<> OnInterstitialShowed;
    Event<> OnRewardShowed;

    /// Keeps trying until a banner has loaded.
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    /// Shows a rewarded video or, failing that, an interstitial. The name stays pending until a video earns its
    /// reward or any interstitial closes.
    void ShowRewardAD(const std::string& cName, bool withInterstitial = true);

    void RequestGoogleBannerADs();
    void RequestGoogleInterstitialADs();
    void RequestGoogleRewardBasedVideo();

    // No network of this build has these.
    void RequestCSJBanner() {}
    void RequestCSJInterstitialADs() {}
    void RequestCSJRewardBasedVideo() {}
    void RequestCSJInterstitialVedio() {}
    void RequestCSJSplash() {}
    void ShowSplash() {}

private:
    void Wake() override;
    Routine SetUp(Ref<BaseAds> network);

    // What the network tells us.
    void InterstitialShowed() { OnInterstitialShowed(); }
    void RewardShowed() { OnRewardShowed(); }
    void RewardClosed() { OnRewardClosed(); }
    void RewardRewarded();
    void InterstitialClosed();

    Ref<GoogleMobileAdsScript> googleads;
    Ref<TencentAdsScript> tencentads;
    BannerType curType = BannerType::None;  // whose banner was shown last
    std::string currentName;                // the pending reward
};

}  // namespace hall
