#pragma once

#include <string>
#include <vector>

#include "framework/platform/adverts/advert_sdk.h"

namespace hall {

/// An advertising library that a test directs. It notes every call, and an advert that is shown stays up until the
/// test ends it. As with a real one, every event comes at the start of the next frame.
class ScriptedAdverts final : public AdvertSdk {
public:
    /// Takes the place of the run's library. Call it before `PluginManagerAD` wakes.
    static ScriptedAdverts& Install();
    ScriptedAdverts();
    ~ScriptedAdverts() override;

    // Which loads succeed.
    bool banners = true;
    bool interstitials = true;
    bool videos = true;
    /// Loads with an empty identifier fail, as they would on a real network.
    bool needsIdentifiers = false;

    /// Ends the video that is up: watched to the end, or closed early.
    void CloseVideo(bool rewarded);
    void CloseInterstitial();
    bool IsBannerVisible() const;

    /// Such as "load banner <id>", "show video". A test may clear it.
    std::vector<std::string> calls;
    AdRequest lastRequest;
    AdPosition lastBannerPosition = AdPosition::Bottom;

    void SetPauseInBackground(bool pause) override;
    void Initialize(const std::string& appId) override;
    RewardedAd* SharedRewardedVideo() override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

private:
    class Banner;
    class Interstitial;
    class Video;

    bool Load(Advert& advert, const std::string& kind, const std::string& id, const AdRequest& request, bool inStock);

    Ref<Banner> banner_;
    Ref<Interstitial> interstitial_;
    std::unique_ptr<Video> video_;
};

}  // namespace hall
