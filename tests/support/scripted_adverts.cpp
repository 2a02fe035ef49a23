/*
 * Plays an advertising network whose answers a test sets beforehand. Each advert hands its loads
 * to ScriptedAdverts::Load, which logs the call, settles the outcome from the stock flag and the
 * identifier, reports the matching event and returns the outcome for the advert to keep. Showing
 * an interstitial or a video only opens it; it is closed when the test calls the matching Close
 * method, which acts on the advert remembered in interstitial_ or video_.
 */
#include "support/scripted_adverts.h"

namespace hall {

class ScriptedAdverts::Banner final : public BannerAd {
public:
    Banner(ScriptedAdverts& sdk, std::string id) : sdk_(sdk), id_(std::move(id)) {}
    // A load leaves hidden alone, and it starts false, so a loaded banner counts as visible even
    // before Show. A later load that fails takes it out of view.
    void Load(const AdRequest& request) override { loaded = sdk_.Load(*this, "banner", id_, request, sdk_.banners); }
    void Show() override {
        sdk_.calls.emplace_back("show banner");
        hidden = false;
    }
    void Hide() override { hidden = true; }

    bool loaded = false;
    bool hidden = false;

private:
    ScriptedAdverts& sdk_;
    std::string id_;
};

class ScriptedAdverts::Interstitial final : public InterstitialAd {
public:
    Interstitial(ScriptedAdverts& sdk, std::string id) : sdk_(sdk), id_(std::move(id)) {}
    void Load(const AdRequest& request) override {
        loaded_ = sdk_.Load(*this, "interstitial", id_, request, sdk_.interstitials);
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        sdk_.calls.emplace_back("show interstitial");
        // One load pays for one showing: IsLoaded is false from here until another load succeeds.
        loaded_ = false;
        Report(OnOpening);
    }

private:
    ScriptedAdverts& sdk_;
    std::string id_;
    bool loaded_ = false;
};

class ScriptedAdverts::Video final : public RewardedAd {
public:
    explicit Video(ScriptedAdverts& sdk) : sdk_(sdk) {}
    void Load(const AdRequest& request, const std::string& unitId) override {
        loaded_ = sdk_.Load(*this, "video", unitId, request, sdk_.videos);
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        sdk_.calls.emplace_back("show video");
        loaded_ = false;
        Report(OnOpening);
        Report(OnStarted);
    }

private:
    ScriptedAdverts& sdk_;
    bool loaded_ = false;
};

ScriptedAdverts& ScriptedAdverts::Install() {
    return Services::Current().Provide<AdvertSdk>(std::make_unique<ScriptedAdverts>());
}

ScriptedAdverts::ScriptedAdverts() : video_(std::make_unique<Video>(*this)) {}
// Defaulted here because destroying video_ needs the full definition of Video.
ScriptedAdverts::~ScriptedAdverts() = default;

void ScriptedAdverts::CloseVideo(bool rewarded) {
    // The reward is reported ahead of the close; a video closed early reports the close alone.
    if (rewarded) video_->Report(video_->OnRewarded, std::string("coins"), 10.0);
    video_->Report(video_->OnClosed);
}

// An interstitial must have been created before this call.
void ScriptedAdverts::CloseInterstitial() { interstitial_->Report(interstitial_->OnClosed); }

bool ScriptedAdverts::IsBannerVisible() const { return banner_ && banner_->loaded && !banner_->hidden; }

void ScriptedAdverts::SetPauseInBackground(bool pause) {
    calls.push_back(pause ? "pause in background" : "never pause");
}

void ScriptedAdverts::Initialize(const std::string& appId) { calls.push_back("initialize " + appId); }

RewardedAd* ScriptedAdverts::SharedRewardedVideo() { return video_.get(); }

std::unique_ptr<BannerAd> ScriptedAdverts::CreateBanner(const std::string& unitId, AdSize /*size*/,
                                                        AdPosition position) {
    auto banner = std::make_unique<Banner>(*this, unitId);
    // The caller owns the banner; banner_ just refers to the latest one made, for IsBannerVisible.
    banner_ = *banner;
    lastBannerPosition = position;
    return banner;
}

std::unique_ptr<InterstitialAd> ScriptedAdverts::CreateInterstitial(const std::string& unitId) {
    auto interstitial = std::make_unique<Interstitial>(*this, unitId);
    interstitial_ = *interstitial;
    return interstitial;
}

bool ScriptedAdverts::Load(Advert& advert, const std::string& kind, const std::string& id, const AdRequest& request,
                           bool inStock) {
    calls.push_back("load " + kind + (id.empty() ? "" : " " + id));
    lastRequest = request;
    // With needsIdentifiers set, an empty id fails even when inStock is true, and the event says
    // "no fill" just as it does for an empty stock.
    const bool loaded = inStock && !(needsIdentifiers && id.empty());
    if (loaded) {
        advert.Report(advert.OnLoaded);
    } else {
        advert.Report(advert.OnFailedToLoad, std::string("no fill"));
    }
    return loaded;
}

}  // namespace hall
