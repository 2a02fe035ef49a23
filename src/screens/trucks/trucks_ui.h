#pragma once

#include <string>

#include "framework/hosting/game_container.h"
#include "framework/hosting/ui_container.h"

namespace hall {

class Button;

/// The truck choice: a scrolling list of the twelve trucks, and the coin balance.
class UI_choosecar : public UIContainer {
public:
    static void Describe(Schema<UI_choosecar>& schema);

    void RefreshCoinNum();

    /// The truck that the last advert was asked for.
    std::string chooseCar;
    /// The name of that advert's reward.
    std::string ADStr = "ADCar";

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    Object& List() const { return Child("Rect/Content"); }

    /// A locked truck's "Lock" covers this button, so there is nothing to check.
    void ChooseBtnClick(Button& button);
    void ADBtnClick(Button& button);
    void ADReward(const std::string& rewardName);
    void QuitBtnClick();
};

/// The truck choice's world root. All of the screen is on the canvas.
class choosecarC : public GameContainer {};

}  // namespace hall
