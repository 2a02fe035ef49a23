/*
 * Shows one truck of the list from saved progress, under keys that begin with the object's name,
 * and sells it for coins. `Unlock` serves both the purchase here and the advert reward handled by
 * the list screen.
 */
#include "screens/trucks/truck_entry.h"

#include "engine/core/log.h"
#include "engine/system/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "screens/trucks/trucks_ui.h"

namespace hall {
namespace {

/// The star total at which each tier is reached.
constexpr int kTierStars[] = {18, 60, 120};

// "cake" gives "cakeCarLock". This key is in players' saved progress, so changing it would lock
// trucks they have bought.
std::string LockKey(const std::string& food) { return food + "CarLock"; }

}  // namespace

void levelstarC::Describe(Schema<levelstarC>& schema) { schema.Handler("GoldLockClick", &levelstarC::GoldLockClick); }

void levelstarC::Start() {
    // Set first, because the keys read below are built from it.
    cName = Self().name;
    ShowTiers();
    const bool neverLocked = std::ranges::count(lockCar, cName) > 0;
    ShowOpen(neverLocked || Settings().GetInt(LockKey(cName)) != 0);
}

void levelstarC::ShowTiers() {
    const int stars = Settings().GetInt(cName + "StarNum");
    int tier = 0;
    for (const int needed : kTierStars) {
        // The thresholds rise, so the first one missed ends the search: 75 stars pass 18 and 60
        // but not 120, and show tiers 1 and 2.
        if (stars < needed) return;
        ++tier;
        Child(Text("alldress/", tier)).Show();
        Child(Text("allstar/", tier, "/fill")).Show();
    }
}

void levelstarC::ShowOpen(bool open) {
    Child("allstar").SetActive(open);
    Child("Lock").SetActive(!open);
    Child("ADBtn").SetActive(!open);
}

void levelstarC::Unlock() {
    Settings().SetInt(LockKey(cName), 1);
    ShowOpen(true);
}

void levelstarC::GoldLockClick(Button& button) {
    Sounds().PlayUIButtonSound();
    // The label is both the price shown and the price charged.
    const std::optional<int> price = ParseInt(button.Self().Get<UiText>("bg/txt").text);
    if (!price) throw Fault(Text("The price on ", button.Self().Path(), " is not a whole number"));

    GameData& data = GameData::Instance();
    // An exact balance is enough: 200 coins buy a truck at 200 and leave 0.
    if (data.GetGoldNum() < *price) {
        LogDebug("金币不足！！！");
        return;
    }
    data.ChangeGoldNum(-*price);
    Unlock();
    Self().FindUpwards<UI_choosecar>()->RefreshCoinNum();
}

}  // namespace hall
