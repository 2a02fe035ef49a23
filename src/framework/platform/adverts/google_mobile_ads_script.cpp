/*
 * Keeps adverts in stock through a loop of requests, events and delayed new requests. Waking runs
 * `Init`, which starts the library and takes its shared rewarded video; `PluginManagerAD` waits
 * for `IsInited` before it makes the first requests. Banners and interstitials are built anew,
 * with fresh listeners, for each request, while the rewarded video is one object that is listened
 * to once and loaded again and again. Failures of all three kinds, and closings of the two
 * full-screen ones, lead back to a request through `RequestLater`.
 */
#include "framework/platform/adverts/google_mobile_ads_script.h"

#include "framework/platform/host/ads_interface.h"

namespace hall {
namespace {

constexpr float kRetrySeconds = 2;
constexpr float kRestockSeconds = 1;
// Counted from the call to `ShowBanner`: a banner shown at 10 s is replaced by a request at 12 s.
constexpr float kBannerRefreshSeconds = 2;

}  // namespace

void GoogleMobileAdsScript::Init() {
    const std::string appId = AdsInterface::Instance().GetGoogleAppID();
    AdvertSdk& sdk = Service<AdvertSdk>();
    sdk.SetPauseInBackground(true);
    LogDebug("Admob广告.appId: ", appId);
    sdk.Initialize(appId);

    rewardBasedVideo = sdk.SharedRewardedVideo();
    // `PluginManagerAD::SetUp` polls this flag, so a library without a rewarded video gets no
    // banner or interstitial requests from it either.
    IsInited = static_cast<bool>(rewardBasedVideo);
    if (IsInited) ListenToRewardedVideo();
}

void GoogleMobileAdsScript::SetBannerPos(int posType) {
    bannerPos = posType == 1 ? AdPosition::Top : AdPosition::Bottom;
}

AdRequest GoogleMobileAdsScript::CreateAdRequest() const {
    // All three kinds of request are built here, which is what makes the child-directed flag and
    // the "G" rating apply to each of them.
    AdRequest request{.childDirected = true, .extras = {{"max_ad_content_rating", "G"}}};
    if (testAD) request.testDevices.emplace_back("SIMULATOR");
    return request;
}

void GoogleMobileAdsScript::RequestBanner() {
    isBannerLoaded = false;
    const std::string id = AdsInterface::Instance().GetGoogleBannerID();
    LogDebug("Admob广告.bannerID: ", id);
    // The old banner is destroyed first. Assignment alone would create the new one while the old
    // was still on screen.
    bannerView.reset();
    bannerView = Service<AdvertSdk>().CreateBanner(id, AdSize::SmartBanner, bannerPos);
    LogDebug("admob广告 Smart Banner");
    ListenToBanner();
    bannerView->Load(CreateAdRequest());
}

void GoogleMobileAdsScript::RequestInterstitial() {
    const std::string id = AdsInterface::Instance().GetGoogleInterstitialID();
    LogDebug("Admob广告.InterstitialID: ", id);
    interstitial.reset();
    interstitial = Service<AdvertSdk>().CreateInterstitial(id);
    ListenToInterstitial();
    interstitial->Load(CreateAdRequest());
}

void GoogleMobileAdsScript::RequestRewardBasedVideo() {
    const std::string id = AdsInterface::Instance().GetGoogleRewardID();
    LogDebug("Admob广告.RewardID: = ", id);
    // Needs the video that `Init` found, so it may run only once `IsInited` is true.
    rewardBasedVideo->Load(CreateAdRequest(), id);
}

void GoogleMobileAdsScript::ShowBanner() {
    // Recorded even when there is no banner yet, so that the first one to load stays visible.
    isShowBanner = true;
    if (!bannerView) return;
    bannerView->Show();
    RequestLater(&GoogleMobileAdsScript::RequestBanner, kBannerRefreshSeconds);
}

void GoogleMobileAdsScript::HideBanner() {
    isShowBanner = false;
    if (bannerView) bannerView->Hide();
}

void GoogleMobileAdsScript::ShowInterstitial() {
    if (!IsInterstitialLoaded()) {
        LogDebug("Interstitial is not ready yet");
        return;
    }
    OnInterstitialShowed();
    interstitial->Show();
}

void GoogleMobileAdsScript::ShowRewardBasedVideo() {
    if (!IsRewardLoaded()) {
        LogDebug("Reward based video ad is not ready yet");
        return;
    }
    OnRewardShowed();
    rewardBasedVideo->Show();
}

void GoogleMobileAdsScript::ListenToBanner() {
    bannerView->OnLoaded.Add(this, [this] {
        isBannerLoaded = true;
        // A loaded banner is visible by default. This covers a `HideBanner` that came while the
        // replacement was still loading.
        if (!isShowBanner) bannerView->Hide();
    });
    bannerView->OnFailedToLoad.Add(this, [this](const std::string& message) {
        isBannerLoaded = false;
        // The delay matters beyond pacing: `RequestBanner` destroys the banner whose event is
        // running here. Nothing limits the retries.
        RequestLater(&GoogleMobileAdsScript::RequestBanner, kRetrySeconds);
        LogDebug("admob广告 HandleFailedToReceiveAd event received with message: ", message);
    });
    LogOn(bannerView->OnLoaded, "admob广告 HandleAdLoaded");
    LogOn(bannerView->OnOpening, "admob广告 HandleAdOpened");
    LogOn(bannerView->OnClosed, "admob广告 HandleAdClosed");
    LogOn(bannerView->OnLeavingApplication, "HandleAdLeftApplication");
}

void GoogleMobileAdsScript::ListenToInterstitial() {
    interstitial->OnFailedToLoad.Add(this, [this](const std::string& message) {
        RequestLater(&GoogleMobileAdsScript::RequestInterstitial, kRetrySeconds);
        LogDebug("admob广告 HandleInterstitialFailedToLoad event received with message: ", message);
    });
    interstitial->OnClosed.Add(this, [this] {
        // Queued before the callback, so that an exception thrown there cannot cost the next
        // interstitial.
        RequestLater(&GoogleMobileAdsScript::RequestInterstitial, kRestockSeconds);
        OnInterstitialClosed();
    });
    LogOn(interstitial->OnLoaded, "admob广告 HandleInterstitialLoaded");
    LogOn(interstitial->OnOpening, "admob广告 HandleInterstitialOpened");
    LogOn(interstitial->OnClosed, "admob广告 HandleInterstitialClosed");
    LogOn(interstitial->OnLeavingApplication, "admob广告 HandleInterstitialLeftApplication");
}

void GoogleMobileAdsScript::ListenToRewardedVideo() {
    RewardedAd& video = *rewardBasedVideo;
    video.OnFailedToLoad.Add(this, [this](const std::string& message) {
        RequestLater(&GoogleMobileAdsScript::RequestRewardBasedVideo, kRetrySeconds);
        LogDebug("admob广告 HandleRewardBasedVideoFailedToLoad event received with message: ", message);
    });
    // Earning the reward does not ask for a new video; closing does. The type and amount are only
    // logged, since the screens know a reward by its pending name.
    video.OnRewarded.Add(this, [this](const std::string& type, double amount) {
        OnRewardRewarded();
        LogDebug("admob广告 HandleRewardBasedVideoRewarded event received for ", amount, " ", type);
    });
    video.OnClosed.Add(this, [this] {
        OnRewardClosed();
        RequestLater(&GoogleMobileAdsScript::RequestRewardBasedVideo, kRestockSeconds);
    });
    LogOn(video.OnLoaded, "admob广告 HandleRewardBasedVideoLoaded");
    LogOn(video.OnOpening, "admob广告 HandleRewardBasedVideoOpened");
    LogOn(video.OnStarted, "admob广告 HandleRewardBasedVideoStarted");
    LogOn(video.OnClosed, "admob广告 HandleRewardBasedVideoClosed");
    LogOn(video.OnLeavingApplication, "admob广告 HandleRewardBasedVideoLeftApplication");
}

// Keeps the bare pointer, so `line` must outlive the event, as a literal does. Events with
// arguments do not fit this signature and log in their own handlers.
void GoogleMobileAdsScript::LogOn(Event<>& event, const char* line) {
    event.Add(this, [line] { LogDebug(line, " event received"); });
}

void GoogleMobileAdsScript::RequestLater(void (GoogleMobileAdsScript::*request)(), float seconds) {
    CallLater("Request", seconds, {this, request});
}

}  // namespace hall
