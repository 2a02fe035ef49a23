#pragma once

#include <string>

#include "kit/doors.h"

namespace hall {

// The ways from one screen to another, which all lead through the loading screen, and the adverts met on the way.

/// To a menu, never with an advert.
void GoToMenu(const std::string& scene);
/// To the counter or a kitchen, with an interstitial where adverts are on.
void GoToWork(const std::string& scene);

/// An interstitial where adverts are on, for a page that is closing.
void OfferInterstitial();
/// A rewarded advert, for which an interstitial may stand in.
void AskForReward(const std::string& rewardName);

}  // namespace hall
