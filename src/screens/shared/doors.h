#pragma once

#include <string>

namespace hall {

// The ways from one screen to another. All lead through the loading screen.

/// To a menu, never with an advert.
void GoToMenu(const std::string& scene);
/// To the counter or a kitchen, with an interstitial where adverts are on.
void GoToWork(const std::string& scene);

/// An interstitial where adverts are on, for a page that is closing.
void OfferInterstitial();
/// A rewarded advert, for which an interstitial may stand in.
void AskForReward(const std::string& rewardName);

}  // namespace hall
