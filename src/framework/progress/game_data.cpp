/*
 * Keeps the score of the order in hand in memory, and coins, best stars, levels and unlocked
 * counts in the settings store. Stored stars and levels are kept under keys built from the current
 * gameType, so choose the truck before calling those methods. While an order is being made,
 * `issecond` steers score changes to one of two pairs of counters.
 */
#include "framework/progress/game_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/system/settings_store.h"

namespace hall {
namespace {

constexpr std::string_view kGoldKey = "GoldNum";

std::string TotalKey(const std::string& food) { return food + "StarNum"; }
std::string BestKey(const std::string& food, int level) { return Text(food, level, "star"); }
std::string LevelKey(const std::string& food) { return food + "Level"; }
bool IsLevel(int level) { return level >= 1 && level <= kLevelCount; }

}  // namespace

void GameData::ChangeGoldNum(int goldnum) { Settings().SetInt(kGoldKey, SaturatingAdd(GetGoldNum(), goldnum)); }

int GameData::GetGoldNum() const { return Settings().GetInt(kGoldKey); }

int GameData::GetTypeStar() const { return Settings().GetInt(TotalKey(gameType)); }

// The total grows only by the improvement, which keeps it equal to the sum of the best stars. With
// an old best of 1 and 3 earned now, it rises by 2. The sum is made in 64 bits so that it can't
// overflow before it is clamped.
void GameData::ChangeTypeStar() {
    const int earned = std::min(StarsRoundedUp(starNum), kMostStars);
    const int best = Settings().GetInt(BestKey(gameType, currentlevel));
    if (earned <= best) return;
    Settings().SetInt(TotalKey(gameType), ClampToInt(int64_t{GetTypeStar()} + earned - best));
    Settings().SetInt(BestKey(gameType, currentlevel), earned);
}

int GameData::GetLevelStar(int tempLevel) const {
    const int best = Settings().GetInt(BestKey(gameType, tempLevel));
    LogDebug(gameType, tempLevel, "star=======", best);
    return best;
}

// A stored level outside 1 to 40 is replaced by 1 in the store too, so this getter may write.
int GameData::GetGameLevel() {
    if (!IsLevel(Settings().GetInt(LevelKey(gameType)))) Settings().SetInt(LevelKey(gameType), 1);
    return Settings().GetInt(LevelKey(gameType));
}

// Level 39 leads to 40, and 40 to 1. A stored value out of range also gives 1, not its successor.
void GameData::SetNextGameLevel() {
    const int level = Settings().GetInt(LevelKey(gameType));
    Settings().SetInt(LevelKey(gameType), IsLevel(level) && level < kLevelCount ? level + 1 : 1);
}

// With 5 items open, asking for 3 leaves 5, and asking for 8 stores 8.
int GameData::GetLockData(int cNum, const std::string& LockStr) {
    const int open = std::max(Settings().GetInt(LockStr), cNum);
    Settings().SetInt(LockStr, open);
    return open;
}

// The truck, level and customer stay as they are. Clearing `issecond` sends later score changes to
// the first pair again.
void GameData::ResetGameData() {
    starNum = secondstarNum = 0;
    coinNum = secondCoinNum = 0;
    issecond = false;
    gameComplete = false;
    foodSprite = nullptr;
    rewardFood.clear();
}

void GameData::ChangeGameStarNum(float tempNum) { (issecond ? secondstarNum : starNum) += tempNum; }

void GameData::ChangeGameCoinNum(int tempNum) {
    int& coins = issecond ? secondCoinNum : coinNum;
    coins = SaturatingAdd(coins, tempNum);
}

void GameData::ResetGameStarAndCoin() {
    (issecond ? secondstarNum : starNum) = 0;
    (issecond ? secondCoinNum : coinNum) = 0;
}

// Each call moves the counter on, so ask once per visit and keep the answer. From 0 it gives false
// and stores 1; from 1 it gives true and returns to 0.
bool GameData::isShowADBtn() {
    const bool show = ADBtnNum == 1;
    ADBtnNum = show ? 0 : ADBtnNum + 1;
    return show;
}

}  // namespace hall
