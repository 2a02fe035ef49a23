/*
 * Opens the page, asks for the advert and credits the coins once its reward arrives. Quitting and
 * being rewarded both end in `Destroy`, and `OnDestroyed` is where `OnClose` is raised, so neither
 * path has to raise it.
 */
#include "screens/coin_offer/coin_offer_page.h"

#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/popups/ui_manager.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr int kOfferedCoins = 100;

}  // namespace

UI_RewardPage* UIManager::showRewardPage(Object* canvas) {
    Object* popup = OpenPopup(canvas, "RewardPage", "Reward");
    return popup ? &popup->Get<UI_RewardPage>() : nullptr;
}

void UI_RewardPage::Describe(Schema<UI_RewardPage>& schema) {
    schema.Handler("ADBtnClick", &UI_RewardPage::ADBtnClick).Handler("QuitBtnClick", &UI_RewardPage::QuitBtnClick);
}

void UI_RewardPage::Start() {
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &UI_RewardPage::ADReward);
    PresentOffer(Child("ADBtn"), {&Child("QuitBtn"), &Object::Show});
}

void UI_RewardPage::OnDestroyed() {
    OnClose();
    OnClose.Clear();
}

void UI_RewardPage::ADBtnClick() {
    Sounds().PlayUIButtonSound();
    AskForReward(ADStr);
}

void UI_RewardPage::ADReward(const std::string& rewardName) {
    // The event carries a reward's name, and rewards asked for elsewhere are not this page's to
    // pay.
    if (rewardName != ADStr) return;
    // The balance changes before the page goes, so a listener of `OnClose` already reads the new
    // one.
    GameData::Instance().ChangeGoldNum(kOfferedCoins);
    Self().Destroy();
}

void UI_RewardPage::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    Self().Destroy();
}

}  // namespace hall
