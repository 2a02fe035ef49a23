#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "framework/hosting/ui_container.h"

namespace hall {

class ScrollView;
class Toggle;
class demandsceneC;

/// Marks the holder of the shop front's pickers. It does nothing.
class dressscene : public Component {};

/// The counter's canvas: the balance and the star total, the buttons, the booking of a finished order, and the
/// decorating of the shop front (in shop_front_ui.cpp).
class UI_demandscene : public UIContainer {
public:
    static void Describe(Schema<UI_demandscene>& schema);

    /// Shows the stored balance and this food's star total.
    void RefreGoldAndStar();
    /// The player has accepted the result.
    void RewardPageClosed();
    /// Shows the decorations that this truck's owner has chosen.
    void InitializedDress();

    Ref<demandsceneC> gameC;
    /// The truck's food.
    std::string currentGameType;
    /// Counts the balance's label up, coin by coin.
    Tween seq;

    /// The category of decorations whose picker is open.
    std::string chooseDress;
    /// The item that an advert was asked for, or -1, and its category.
    int chooseRewardAD = -1;
    std::string chooseRewardDress;
    /// The name of that advert's reward.
    std::string ADLockStr = "DressLcokAD";

protected:
    void Wake() override;
    void Start() override;

private:
    void ShowResult();
    void SetUpResult(Object& popup);
    /// Stores the order's coins, its stars and the next level in one go, so that leaving mid-show loses nothing.
    void BookOrder();
    void CountUp();
    void SeeCustomerOff();

    void QuitBtnClick();
    /// Opens the order page.
    void StarBtnClick();
    /// Opens the hundred-coin page.
    void ADBtnClick();

    void StartShopFront();
    ScrollView& Picker(const std::string& category) const;
    /// Gives each picker, once it is built, its prices, its opened items and its tick.
    Routine SetPriceBtn();
    void SetDecorating(bool decorating);
    void OpenItem(const std::string& category, int item);

    void dressBtnClick();
    void SaveBtnClick();
    void ChooseToggleClick(Toggle& toggle);
    void DressClick(int item, int lastItem);
    void TriggerLock(int item, int lockType);
    void ADReward(const std::string& rewardName);
};

}  // namespace hall
