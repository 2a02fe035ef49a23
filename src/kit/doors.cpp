/*
 * Hands scene changes to the resources manager and adverts to the advert plugin, asking `GameData`
 * first wherever an interstitial depends on the setting.
 */
#include "kit/doors.h"

#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resources_manager.h"

namespace hall {

void GoToMenu(const std::string& scene) {
    ResourcesManager::Instance()->ChangeScene(scene, /*withTransitionScene=*/true, /*withAds=*/false);
}

void GoToWork(const std::string& scene) {
    ResourcesManager::Instance()->ChangeScene(scene, /*withTransitionScene=*/true,
                                              GameData::Instance().isshowADs(true));
}

void OfferInterstitial() {
    if (GameData::Instance().isshowADs(true)) PluginManagerAD::Instance()->ShowInterstitial();
}

// Doesn't ask `isshowADs`, so the request goes out even where interstitials are switched off.
void AskForReward(const std::string& rewardName) {
    PluginManagerAD::Instance()->ShowRewardAD(rewardName, /*withInterstitial=*/true);
}

}  // namespace hall
