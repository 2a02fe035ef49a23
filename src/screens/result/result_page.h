#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace hall {

/// The result page. The opener sets the coins and shows one of its three views: "coin" for three stars, "star" for
/// one or two, "restart" for none. It can be left only once, whichever way.
class RewardStar : public Component {
public:
    static void Describe(Schema<RewardStar>& schema);

    void SetCoin(int coins);
    /// Three stars, and an advert that triples the coins.
    void ShowCoinpage();
    /// One or two stars, an advert that makes them three, and a second try.
    void ShowStarPage(int stars);

    /// The order's coins, as shown.
    int CoinNum = 0;
    /// The player has accepted the result. Not raised for a retry or a second try.
    Event<> onClosed;
    /// The wait for the fireworks.
    Tween seq;

protected:
    void Start() override;

private:
    void RefreshText();
    /// Fills the stars one by one, shows off the coins and presents the advert; then calls `offerOthers`.
    void Reveal(Object& view, int stars, const Action<>& offerOthers);
    void OfferDecline();
    void OfferSecondTry();
    void LightFireworks();

    void CoinRewardBtnClick();
    void StarRewardBtnClick();
    void ADReward(const std::string& rewardName);
    void GrantThreeStars();
    void WithdrawOffers();
    /// Next, or no thanks.
    void CloseBtnClick();
    /// A second try at the same order.
    void RefreBtnCLick();
    /// A new customer for the same level.
    void RestartBtnClick();

    /// True the first time only.
    bool Leave();
    void Accept();

    bool leaving_ = false;
    bool starsGranted_ = false;
};

}  // namespace hall
