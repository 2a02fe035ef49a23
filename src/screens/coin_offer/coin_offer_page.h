#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// The page that offers a hundred coins for an advert.
class UI_RewardPage : public Component {
public:
    static void Describe(Schema<UI_RewardPage>& schema);

    /// Raised once, when the page goes, whichever way.
    Event<> OnClose;
    /// The name of the advert's reward.
    std::string ADStr = "ADRewardCoin";

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void ADBtnClick();
    void ADReward(const std::string& rewardName);
    void QuitBtnClick();
};

}  // namespace hall
