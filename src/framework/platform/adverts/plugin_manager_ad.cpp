/*
 * Picks at most one advert network on waking and stands between it and the screens. `SetUp` waits
 * until the network is ready, binds its callbacks and orders the first stock. After that the show
 * methods check the stock and either pass the call on, try again later or report a failure. A
 * reward's name travels in `currentName` from `ShowRewardAD` to whichever advert pays it.
 */
#include "framework/platform/adverts/plugin_manager_ad.h"

#include "framework/platform/adverts/google_mobile_ads_script.h"

namespace hall {
namespace {

// Ties the queued retry to the `CancelCall` in both `ShowBanner` and `HideBanner`.
constexpr const char* kBannerRetry = "ShowBanner";
constexpr float kBannerRetrySeconds = 2;

}  // namespace

void PluginManagerAD::Describe(Schema<PluginManagerAD>& schema) {
    schema.Field("bannerPos", &PluginManagerAD::bannerPos)
        .Field("csjad", &PluginManagerAD::csjad)
        .Field("admob", &PluginManagerAD::admob)
        .Field("tecent", &PluginManagerAD::tecent)
        .Field("isChinaGP", &PluginManagerAD::isChinaGP);
}

void PluginManagerAD::Wake() {
    Self().KeepAcrossScenes();  // Nobody asks for us before the first scene is left.
    if (isChinaGP && tecent) {
        tencentads = Self().Add<TencentAdsScript>();
        StartRoutine(SetUp(tencentads));
    } else if (!isChinaGP && admob) {
        googleads = Self().Add<GoogleMobileAdsScript>();
        googleads->SetBannerPos(static_cast<int>(bannerPos));
        StartRoutine(SetUp(googleads));
    }
}

Routine PluginManagerAD::SetUp(Ref<BaseAds> network) {
    co_await NextFrame();
    while (!network->IsInited) co_await NextFrame();
    if (googleads) LogDebug("Admob初始化完成");

    // Bound before the first requests, so that no advert can end unheard.
    network->OnInterstitialClosed = {this, &PluginManagerAD::InterstitialClosed};
    network->OnRewardClosed = {this, &PluginManagerAD::RewardClosed};
    network->OnRewardRewarded = {this, &PluginManagerAD::RewardRewarded};
    network->OnInterstitialShowed = {this, &PluginManagerAD::InterstitialShowed};
    network->OnRewardShowed = {this, &PluginManagerAD::RewardShowed};

    RequestGoogleBannerADs();
    RequestGoogleInterstitialADs();
    RequestGoogleRewardBasedVideo();
}

void PluginManagerAD::ShowBanner() {
    // Leaves one retry at most: calls at 0 s and 1 s without a banner lead to a single retry at 3
    // s.
    CancelCall(kBannerRetry);
    if (isChinaGP || !googleads || !googleads->IsBannerLoaded()) {
        CallLater(kBannerRetry, kBannerRetrySeconds, {this, &PluginManagerAD::ShowBanner});
        return;
    }
    curType = BannerType::Admob;
    googleads->ShowBanner();
}

void PluginManagerAD::HideBanner() {
    // Otherwise a queued retry could bring the banner back after it was hidden.
    CancelCall(kBannerRetry);
    if (curType == BannerType::Admob && googleads) googleads->HideBanner();
}

void PluginManagerAD::ShowInterstitial() {
    if (isChinaGP) return;
    if (googleads && googleads->IsInterstitialLoaded()) {
        googleads->ShowInterstitial();
    } else {
        OnAdShowFailed();
    }
}

void PluginManagerAD::ShowRewardAD(const std::string& cName, bool withInterstitial) {
    // Stored before an advert is chosen, because an interstitial can pay too. With "coins" and no
    // video ready, the interstitial's closing raises `OnRewardRewarded("coins")`. A later call
    // replaces a name still pending.
    currentName = cName;
    if (isChinaGP) return;
    if (googleads && googleads->IsRewardLoaded()) {
        googleads->ShowRewardBasedVideo();
    } else if (withInterstitial) {
        ShowInterstitial();
    } else {
        OnAdShowFailed();
    }
}

void PluginManagerAD::RequestGoogleBannerADs() {
    if (googleads) googleads->RequestBanner();
}

void PluginManagerAD::RequestGoogleInterstitialADs() {
    if (googleads) googleads->RequestInterstitial();
}

void PluginManagerAD::RequestGoogleRewardBasedVideo() {
    if (googleads) googleads->RequestRewardBasedVideo();
}

void PluginManagerAD::RewardRewarded() {
    // Cleared before the subscribers run, so a reward that one of them asks for in its handler
    // keeps its new name.
    const std::string name = std::exchange(currentName, {});
    Guarded([&] { OnRewardRewarded(name); });  // A screen's slip must not leave the loading screen waiting.
}

void PluginManagerAD::InterstitialClosed() {
    // An empty name means that no reward is pending, as after a plain `ShowInterstitial`.
    if (!currentName.empty()) RewardRewarded();
    OnInterstitialClosed();
}

}  // namespace hall
