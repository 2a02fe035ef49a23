/*
 * Runs the result page, which has a coin view and a star view. Reveal brings in the stars, then
 * the advert's offer, and then the other choices through the action it was given. ADReward applies
 * what an advert earned: coins close the page, while stars leave it open. Every way out passes
 * through Leave, which succeeds only once, so two quick presses or a late reward can't both act.
 */
#include "screens/result/result_page.h"

#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr const char* kCoinReward = "CoinReward";
constexpr const char* kStarReward = "StarReward";
constexpr int kCoinFactor = 3;

constexpr float kSecondsPerStar = 0.3F;
constexpr float kGrantSeconds = 1;
constexpr float kFireworkDelay = 5;

UiImage& StarFill(const Object& view, int star) { return view.Get<UiImage>(Text("star", star, "/fill")); }

}  // namespace

void RewardStar::Describe(Schema<RewardStar>& schema) {
    schema.Handler("CoinRewardBtnClick", &RewardStar::CoinRewardBtnClick)
        .Handler("StarRewardBtnClick", &RewardStar::StarRewardBtnClick)
        .Handler("CloseBtnClick", &RewardStar::CloseBtnClick)
        .Handler("RefreBtnCLick", &RewardStar::RefreBtnCLick)
        .Handler("RestartBtnClick", &RewardStar::RestartBtnClick);
}

void RewardStar::Start() {
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &RewardStar::ADReward);
    seq = Sequence(this).Wait(kFireworkDelay).Call(this, &RewardStar::LightFireworks);
}

void RewardStar::LightFireworks() {
    for (const char* firework : {"firework1", "firework2"}) Self().Get<ParticleSystem>(firework).Play();
}

void RewardStar::SetCoin(int coins) {
    CoinNum = coins;
    RefreshText();
}

void RewardStar::RefreshText() {
    for (const char* view : {"coin", "star"}) {
        SetWording(Child(view).Child("txt"), "Reward");
        SetLabel(Child(view).Child("txt_coin"), Text(CoinNum));
    }
    // The offer shows the product, so 20 coins read as 60. ADReward multiplies by the same factor.
    SetLabel(Child("coin/ADBtn/txt"), Text(CoinNum * kCoinFactor));
    SetWording(Child("coin/NoBtn/txt"), "defuse");
    SetWording(Child("restart/txt"), "try");
}

void RewardStar::ShowCoinpage() { Reveal(Child("coin"), kMostStars, {this, &RewardStar::OfferDecline}); }

void RewardStar::ShowStarPage(int stars) { Reveal(Child("star"), stars, {this, &RewardStar::OfferSecondTry}); }

void RewardStar::Reveal(Object& view, int stars, const Action<>& offerOthers) {
    view.Show();
    const Sequence show(view);
    for (int star = 1; star <= stars; ++star) {
        // The steps follow one another, so three stars begin at 0.3, 0.6 and 0.9 seconds, each
        // growing while the next one waits. With no stars the loop adds nothing and the pulses
        // come at once.
        show.Wait(kSecondsPerStar).Call(&view, [&view, star] {
            UiImage& fill = StarFill(view, star);
            fill.color = kWhite;
            fill.Self().SetLocalScale(0);
            tween::Scale(fill.Self(), 1, kSecondsPerStar).Eased(Ease::OutBack);
        });
    }
    // The action is captured by value here and in the inner step, because both run long after
    // Reveal has returned and its argument is gone.
    show.Call(&view, [&view, offerOthers] {
        Pulse(view.Child("coin"), 2);
        Pulse(view.Child("txt_coin"), 2).Then(&view, [&view, offerOthers] {
            PresentOffer(view.Child("ADBtn"), offerOthers);
        });
    });
}

void RewardStar::OfferDecline() { Child("coin/NoBtn").Show(); }

void RewardStar::OfferSecondTry() {
    Child("star/nextBtn").Show();
    // A quick player may have had the three stars already.
    if (starsGranted_) return WithdrawOffers();
    Child("star/freshBtn").Show();
}

void RewardStar::CoinRewardBtnClick() {
    Sounds().PlayUIButtonSound();
    AskForReward(kCoinReward);
}

void RewardStar::StarRewardBtnClick() {
    Sounds().PlayUIButtonSound();
    AskForReward(kStarReward);
}

void RewardStar::ADReward(const std::string& rewardName) {
    // The name is tested before Leave is called; the other way round, a star reward would mark the
    // page as left and then be refused by the second branch.
    if (rewardName == kCoinReward && Leave()) {
        // Multiplied before Accept, so that whoever onClosed calls finds the new amount.
        GameData::Instance().coinNum *= kCoinFactor;
        Accept();
    } else if (rewardName == kStarReward && !leaving_) {
        GrantThreeStars();
    }
}

void RewardStar::GrantThreeStars() {
    // Set at once rather than after the fade, since OfferSecondTry and RefreBtnCLick test it and
    // may run within that second.
    starsGranted_ = true;
    GameData::Instance().starNum = kMostStars;
    tween::Fade(StarFill(Child("star"), 2), 1, kGrantSeconds);
    tween::Fade(StarFill(Child("star"), 3), 1, kGrantSeconds).Then(this, &RewardStar::WithdrawOffers);
}

void RewardStar::WithdrawOffers() {
    Child("star/ADBtn").Hide();
    Child("star/freshBtn").Hide();
}

void RewardStar::CloseBtnClick() {
    // Tested before the sound, so a second press is silent as well as without effect.
    if (!Leave()) return;
    Sounds().PlayUIButtonSound();
    OfferInterstitial();
    Accept();
}

void RewardStar::RefreBtnCLick() {
    // The button is on its way out: a try now would replace the stars that the advert gave.
    if (starsGranted_ || !Leave()) return;
    Sounds().PlayUIButtonSound();
    GameData& data = GameData::Instance();
    data.issecond = true;
    data.gameComplete = false;
    data.ResetGameStarAndCoin();
    GoToWork(data.gameType);
}

void RewardStar::RestartBtnClick() {
    if (!Leave()) return;
    Sounds().PlayUIButtonSound();
    GameData::Instance().ResetGameData();
    GoToWork("demandscene");
}

// exchange returns the old value: the first call finds false and gives true, and each later call
// finds true and gives false.
bool RewardStar::Leave() { return !std::exchange(leaving_, true); }

void RewardStar::Accept() {
    // Called while the page still exists, as onClosed is a member of it.
    onClosed();
    Self().Destroy();
}

}  // namespace hall
