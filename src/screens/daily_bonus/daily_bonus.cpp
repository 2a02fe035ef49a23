/*
 * Works out which day of a seven-day run it is from the stored day and the time of the last claim,
 * and pays for it once. `Start` hides the page if less than a day has passed; otherwise `CountDay`
 * settles `currentDay` and `MarkDays` draws it. Both buttons end in `Pay`, the advert's by way of
 * `OnRewardRewarded`.
 */
#include "screens/daily_bonus/daily_bonus.h"

#include <array>

#include "engine/core/text.h"
#include "engine/system/clock.h"
#include "engine/system/settings_store.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/stored_time.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr int kDays = 7;
constexpr std::array<int, kDays> kCoins{10, 20, 50, 80, 100, 150, 1000};
constexpr int kAdvertFactor = 2;
/// This long after a claim, a day has been missed.
constexpr int kDaysToLapse = 2;

/// The day of the run; the seventh is stored as 0.
constexpr std::string_view kDayKey = "dailybonusDay";
constexpr std::string_view kClaimTimeKey = "dailybonusTime";
/// The time of the claim whose next day has been counted already.
constexpr std::string_view kCountedKey = "dailybonusCounted";

}  // namespace

void UI_dailybonus::Describe(Schema<UI_dailybonus>& schema) {
    schema.Handler("GetbtnClick", &UI_dailybonus::GetbtnClick).Handler("ADBtnClick", &UI_dailybonus::ADBtnClick);
}

int UI_dailybonus::GetCoinNum(int day) { return day >= 1 && day <= kDays ? kCoins[day - 1] : 0; }

void UI_dailybonus::Start() {
    RefreshText();
    SettingsStore& store = Settings();
    if (store.GetString(kClaimTimeKey).empty()) {
        store.SetInt(kDayKey, 1);
        // A first visit is stored as a claim two days old, so the page opens, and `CountDay` sees
        // a lapse and begins at day 1.
        store.SetString(kClaimTimeKey, FormatStoredTime(WallTime().AddDays(-kDaysToLapse)));
    }
    currentDay = store.GetInt(kDayKey);
    const std::optional<DateTime> claimed = ParseStoredTime(store.GetString(kClaimTimeKey));
    if (!claimed) return;

    const int daysAway = WallTime().DaysSince(*claimed);
    // A negative count, from a clock that was set back, is treated like a claim made today.
    if (daysAway <= 0) {
        LogDebug(daysAway, "=====");
        Self().Hide();
        return;
    }
    LogDebug("============OffsetDay===", daysAway);
    CountDay(daysAway);
    // On the seventh day itself the prize that `RefreshText` left blank is shown.
    if (currentDay == kDays) SetLabel(Child("7/txtcoin"), Text(GetCoinNum(kDays)));
    MarkDays(currentDay - 1);
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &UI_dailybonus::OnRewardRewarded);
}

void UI_dailybonus::RefreshText() {
    SetWording(Child("txt_title"), "DailyBonus");
    SetWording(Child("txt"), "rewardmore");
    SetWording(Child("getBtn/txt"), "Claim");
    for (int day = 1; day <= kDays; ++day) {
        SetWording(Child(Text(day, "/txt")), Text("Day", day));
        // The last day's prize is a surprise.
        SetLabel(Child(Text(day, "/txtcoin")), day < kDays ? Text(GetCoinNum(day)) : "");
    }
}

void UI_dailybonus::CountDay(int daysAway) {
    SettingsStore& store = Settings();
    const std::string claimTime = store.GetString(kClaimTimeKey);
    // Forces a stored value that is out of range into 0 to 6.
    const int stored = std::clamp(currentDay, 0, kDays - 1);
    if (daysAway >= kDaysToLapse) {
        currentDay = 1;
    } else if (store.GetString(kCountedKey) != claimTime) {
        // The first opening on the day after a claim moves the run on: a stored 3 becomes 4. After
        // the seventh day, stored as 0, this gives 1 and the run starts over.
        currentDay = stored + 1;
    } else {
        // Opened again without a claim, the day has been counted already, so the stored 4 stays 4,
        // and 0 is read back as 7.
        currentDay = stored == 0 ? kDays : stored;
    }
    // Days 1 to 6 are stored as they are, and 7 becomes 0.
    store.SetInt(kDayKey, currentDay % kDays);
    store.SetString(kCountedKey, claimTime);
}

void UI_dailybonus::MarkDays(int lastClaimed) {
    for (int day = 1; day <= kDays; ++day) {
        const Object& tile = Child(Text(day));
        tile.Child("right").SetActive(day <= lastClaimed);
        tile.Child("2").SetActive(day > currentDay);
        tile.Child("3").SetActive(day == currentDay && day > lastClaimed);
    }
}

void UI_dailybonus::Pay(int coins) {
    // Today now counts as claimed, so its tile is ticked and no longer lit.
    MarkDays(currentDay);
    // The new time no longer matches the one under `kCountedKey`, which lets the next day's visit
    // move the run on.
    Settings().SetString(kClaimTimeKey, FormatStoredTime(WallTime()));
    ReceiveAction(coins);
    Self().Destroy();
}

void UI_dailybonus::GetbtnClick() {
    Sounds().PlayUIButtonSound();
    Sounds().PlaySound("coin2");
    Pay(GetCoinNum(currentDay));
}

void UI_dailybonus::ADBtnClick() { AskForReward(rewardStr); }

void UI_dailybonus::OnRewardRewarded(const std::string& rewardName) {
    if (rewardName != rewardStr) return;
    Pay(kAdvertFactor * GetCoinNum(currentDay));
    Settings().Commit();
}

}  // namespace hall
