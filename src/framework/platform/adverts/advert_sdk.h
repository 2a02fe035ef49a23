#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/services.h"
#include "engine/system/inbox.h"

// All that the game needs of an advertising library.

namespace hall {

enum class AdSize { SmartBanner };  ///< As wide as the screen.
enum class AdPosition { Top, Bottom };

struct AdRequest {
    bool childDirected = false;
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;
};

/// The events that every kind of advert has. Destroying an advert takes it off the screen and ends its events.
class Advert : public Tracked {
public:
    Event<> OnLoaded;
    Event<const std::string&> OnFailedToLoad;  ///< With the reason.
    Event<> OnOpening;
    Event<> OnClosed;
    Event<> OnLeavingApplication;

    /// How a library raises one of this advert's events: at the start of the next frame.
    template <class... Args, class... Values>
    void Report(const Event<Args...>& event, Values... values) {
        Service<Inbox>().Post({this, [&event, values...] { event(values...); }});
    }
};

/// Once loaded it is visible, unless it has been hidden.
class BannerAd : public Advert {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Can be shown once.
class InterstitialAd : public Advert {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// Can be shown once for every load.
class RewardedAd : public Advert {
public:
    Event<> OnStarted;
    Event<const std::string&, double> OnRewarded;  ///< With the reward's type and amount.

    virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;

    virtual void SetPauseInBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    /// The library's one rewarded video; null when it has none.
    virtual RewardedAd* SharedRewardedVideo() = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

}  // namespace hall
