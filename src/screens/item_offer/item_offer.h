#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// A popup that opens something locked.
class Shop : public Component {
public:
    static void Describe(Schema<Shop>& schema);

    /// Receives the name of the reward that paid for it.
    Event<const std::string&> UnlockAction;

protected:
    void OnDestroyed() override { UnlockAction.Clear(); }

private:
    /// Only hides the popup.
    void QuitBtnClick();
};

/// Offers one item for an advert. Any reward that comes while it exists will do, even when it is hidden.
class UI_shopsingle : public Shop {
public:
    static void Describe(Schema<UI_shopsingle>& schema);

protected:
    void OnEnabled() override;
    void Start() override;

private:
    void adBtnClick();
    void OnRewardRewarded(const std::string& rewardName);
};

}  // namespace hall
