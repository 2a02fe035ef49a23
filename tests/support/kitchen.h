#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/progress/game_data.h"
#include "play/order.h"

namespace hall {

/// A game entered at a level, with a careful player at hand, for tests of a game's own rules.
struct Kitchen {
    Kitchen(const std::string& food, int level, const TestOptions& options = {});

    /// Lets the player cook until the step has begun.
    void CookUntilStep(const std::string& step);
    /// Taps the Save button, which must be there.
    void Save();

    TestRun run;
    play::Player player{run, play::Style::Perfect};
    GameData& data = GameData::Instance();
};

struct Pay {
    float stars = 3;
    int coins = 0;
};

/// Plays all forty levels perfectly, each from a fresh install. `pay` says what a level must earn. A run is under way
/// while it is asked, so it may read `FoodData`.
void ExpectPerfectLevels(const std::string& food, const std::function<Pay(const std::string& level)>& pay);

/// Plays some levels wrongly, which must earn less than three stars, and some as a monkey. All must get finished.
void ExpectForgiving(const std::string& food);

/// One member of a food's level records.
struct LevelPart {
    std::string member;
    /// Its items, and the name that their pictures and rewards have before the number; "" for a count.
    std::string family;
    int first = 1;
    int last = 1;
    /// The most items that one order lists.
    size_t most = 1;
    bool optional = false;
};

/// The rules of all level tables: forty different orders within the limits, lists ascending, every item asked for, and
/// each level that brings a new item names one as its reward, which has its picture.
void ExpectSoundLevels(const std::string& food, const std::vector<LevelPart>& parts,
                       const std::string& rewardMember = "reward");

}  // namespace hall
