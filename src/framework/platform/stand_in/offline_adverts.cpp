#include "framework/platform/stand_in/offline_adverts.h"

#include "engine/assets/resources.h"
#include "framework/platform/adverts/advert_sdk.h"
#include "framework/platform/stand_in/advert_card.h"

namespace hall {
namespace {

/// Answers a request to load. True when there is such an advert.
bool Answer(Advert& advert, bool inStock) {
    if (inStock) {
        advert.Report(advert.OnLoaded);
    } else {
        advert.Report(advert.OnFailedToLoad, std::string("this kind of advert is switched off"));
    }
    return inStock;
}

/// Shows a card for the advert. `watched` is called before it closes, if the count-down had run out.
void ShowCard(Advert& advert, const std::string& picture, const Action<>& watched = {}) {
    advert.Report(advert.OnOpening);
    const auto close = [&advert, watched](bool toTheEnd) {
        if (toTheEnd) watched();
        advert.Report(advert.OnClosed);
    };
    if (AdvertCard* card = AdvertCard::Open(picture)) {
        card->onClosed.Add(&advert, close);
    } else {
        close(false);
    }
}

class OfflineBanner final : public BannerAd {
public:
    OfflineBanner(bool inStock, AdPosition position) : inStock_(inStock), position_(position) {
        OnLoaded.Add(this, &OfflineBanner::Appear);
    }
    ~OfflineBanner() override {
        // The banner that replaces this one loads in the next frame. Going any sooner would make the strip blink.
        if (strip_) Service<Inbox>().Post({strip_.Get(), &Object::Destroy});
    }

    void Load(const AdRequest& /*request*/) override { Answer(*this, inStock_); }
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }

private:
    void Appear() {
        const TemplatePtr recipe = Service<Resources>().LoadTemplate("Advert/Banner");
        if (!recipe || strip_) return;
        strip_ = recipe->Instantiate();
        strip_->KeepAcrossScenes();
        strip_->Child(position_ == AdPosition::Top ? "top" : "bottom").Show();
        strip_->SetActive(visible_);
    }

    void SetVisible(bool visible) {
        visible_ = visible;
        if (strip_) strip_->SetActive(visible);
    }

    bool inStock_;
    AdPosition position_;
    bool visible_ = true;
    Ref<Object> strip_;
};

class OfflineInterstitial final : public InterstitialAd {
public:
    explicit OfflineInterstitial(bool inStock) : inStock_(inStock) {}

    void Load(const AdRequest& /*request*/) override { loaded_ = Answer(*this, inStock_); }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (std::exchange(loaded_, false)) ShowCard(*this, "cocoa");
    }

private:
    bool inStock_;
    bool loaded_ = false;
};

class OfflineVideo final : public RewardedAd {
public:
    explicit OfflineVideo(bool inStock) : inStock_(inStock) {}

    void Load(const AdRequest& /*request*/, const std::string& /*unitId*/) override {
        loaded_ = Answer(*this, inStock_);
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!std::exchange(loaded_, false)) return;
        // The reward comes as the card closes, so that the child sees the lock spring open.
        ShowCard(*this, "gift", {this, [this] { Report(OnRewarded, std::string("gift"), 1.0); }});
        Report(OnStarted);
    }

private:
    bool inStock_;
    bool loaded_ = false;
};

class OfflineAdverts final : public AdvertSdk {
public:
    explicit OfflineAdverts(AdvertChoice choice)
        : all_(choice == AdvertChoice::All), video_(choice != AdvertChoice::None) {}

    void SetPauseInBackground(bool /*pause*/) override {}
    void Initialize(const std::string& /*appId*/) override {}
    RewardedAd* SharedRewardedVideo() override { return &video_; }
    std::unique_ptr<BannerAd> CreateBanner(const std::string& /*unitId*/, AdSize /*size*/,
                                           AdPosition position) override {
        return std::make_unique<OfflineBanner>(all_, position);
    }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& /*unitId*/) override {
        return std::make_unique<OfflineInterstitial>(all_);
    }

private:
    bool all_;
    OfflineVideo video_;
};

}  // namespace

void ProvideOfflineAdverts(AdvertChoice choice) {
    Services::Current().Provide<AdvertSdk>(std::make_unique<OfflineAdverts>(choice));
}

}  // namespace hall
