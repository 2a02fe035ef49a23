#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "framework/hosting/ui_container.h"

namespace hall {

class demandsceneC;

/// The counter's canvas: the balance and the star total, the buttons, and the booking of a finished order.
class UI_demandscene : public UIContainer {
public:
    static void Describe(Schema<UI_demandscene>& schema);

    /// Shows the stored balance and this food's star total.
    void RefreGoldAndStar();
    /// The player has accepted the result.
    void RewardPageClosed();

    Ref<demandsceneC> gameC;
    /// The truck's food.
    std::string currentGameType;
    /// Counts the balance's label up, coin by coin.
    Tween seq;

protected:
    void Start() override;

private:
    void ShowResult();
    /// Stores the order's coins, its stars and the next level in one go, so that leaving during the show that follows
    /// loses nothing.
    void BookOrder();
    void CountUp();
    void SeeCustomerOff();

    void QuitBtnClick();
    /// Opens the order page.
    void StarBtnClick();
    /// Opens the hundred-coin page.
    void ADBtnClick();
};

}  // namespace hall
