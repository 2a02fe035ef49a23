#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// Coins for coming back, more on each of seven days in a row. It hides itself when today's are already claimed.
/// It credits nothing: what becomes of the coins is up to whoever opens it.
class UI_dailybonus : public Component {
public:
    static void Describe(Schema<UI_dailybonus>& schema);

    /// What a day of the run pays; 0 outside 1 to 7.
    static int GetCoinNum(int day);

    /// Today's place in the run, from 1 to 7.
    int currentDay = 0;
    /// Receives the claimed coins.
    Event<int> ReceiveAction;
    /// The name of the reward that doubles them.
    std::string rewardStr = "Reward";

protected:
    void Start() override;
    void OnDestroyed() override { ReceiveAction.Clear(); }

private:
    void RefreshText();
    /// Finds and stores today's place in the run, `daysAway` whole days after the last claim.
    void CountDay(int daysAway);
    /// Ticks off the days up to `lastClaimed`, and lights today's unless it is among them.
    void MarkDays(int lastClaimed);
    void Pay(int coins);

    void GetbtnClick();
    void ADBtnClick();
    void OnRewardRewarded(const std::string& rewardName);
};

}  // namespace hall
