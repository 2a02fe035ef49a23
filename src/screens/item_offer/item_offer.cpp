/*
 * Offers a locked item in return for an advert. The button asks for the reward, and when one
 * arrives the popup passes its name to `UnlockAction` and destroys itself. Quitting only hides it,
 * which leaves its subscription in place.
 */
#include "screens/item_offer/item_offer.h"

#include "framework/platform/adverts/plugin_manager_ad.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/shared/widgets.h"

namespace hall {

void Shop::Describe(Schema<Shop>& schema) { schema.Handler("QuitBtnClick", &Shop::QuitBtnClick); }

void Shop::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    Self().Hide();
}

void UI_shopsingle::Describe(Schema<UI_shopsingle>& schema) {
    schema.Inherit<Shop>().Handler("adBtnClick", &UI_shopsingle::adBtnClick);
}

// The label is worded each time the popup is enabled, not just once.
void UI_shopsingle::OnEnabled() { SetWording(Child("btn_reward/txt_reward"), "Free Preview"); }

void UI_shopsingle::Start() {
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &UI_shopsingle::OnRewardRewarded);
}

void UI_shopsingle::adBtnClick() {
    Sounds().PlayUIButtonSound();
    AskForReward("ADNum");
}

// The listeners must hear of the reward before the popup is destroyed, since `OnDestroyed` clears
// `UnlockAction`.
void UI_shopsingle::OnRewardRewarded(const std::string& rewardName) {
    UnlockAction(rewardName);
    Self().Destroy();
}

}  // namespace hall
