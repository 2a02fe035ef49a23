/*
 * Checks the arithmetic and the stored forms behind a player's progress. GameData is one shared
 * object whose fields, such as gameType, currentlevel and starNum, are the input of its methods,
 * so they are set before the call. Results go to the settings under keys built from food and
 * level, like coffee5star. Where the rows of a table share one run, later rows build on what
 * earlier ones stored.
 */
#include <gmock/gmock.h>

#include "engine/system/settings_store.h"
#include "framework/levels/food_data.h"
#include "framework/progress/game_data.h"
#include "framework/progress/stored_time.h"
#include "harness/test_run.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using namespace testing;

TEST(Stars, RoundingForgivesOnlyTheErrorOfFloats) {
    // 2.9999998 is within float error of 3 and counts as 3 even when rounded down, while 2.999
    // does not. Likewise 2.0000002 stays 2 when rounded up.
    for (auto [stars, down, up] :
         {std::tuple{0.0F, 0, 0}, {0.25F, 0, 1}, {2.999F, 2, 3}, {2.9999998F, 3, 3}, {2.0000002F, 2, 2}}) {
        EXPECT_EQ(StarsRoundedDown(stars), down) << stars;
        EXPECT_EQ(StarsRoundedUp(stars), up) << stars;
    }
}

TEST(GameData, ALevelsBestOnlyGrowsAndNeverPassesThree) {
    TestRun run;
    GameData& data = GameData::Instance();
    data.gameType = "coffee";
    // Stars are rounded up, capped at 3 and kept if better, and the total grows by the gain alone:
    // 2.5 on level 5 lifts both its best and the total from 2 to 3. The 4.0 on level 6 then adds
    // 3.
    for (auto [level, stars, best, total] :
         {std::tuple{5, 1.5F, 2, 2}, {5, 0.5F, 2, 2}, {5, 2.5F, 3, 3}, {6, 4.0F, 3, 6}, {7, 1.0000001F, 1, 7}}) {
        data.currentlevel = level;
        data.starNum = stars;
        data.ChangeTypeStar();
        EXPECT_EQ(data.GetLevelStar(level), best) << stars;
        EXPECT_EQ(data.GetTypeStar(), total) << stars;
    }
    EXPECT_EQ(Settings().GetInt("coffee5star"), 3);
    EXPECT_EQ(Settings().GetInt("coffeeStarNum"), 7);
}

TEST(GameData, CoinsAndStarTotalsStopAtTheEndsOfAnInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const ScratchFolder folder;
    {
        TestRun run({.dataFolder = folder.Path()});
        GameData& data = GameData::Instance();
        for (auto [balance, change, after] : {std::tuple{kMost, 60, kMost}, {kLeast, -200, kLeast}, {900, -200, 700}}) {
            Settings().SetInt("GoldNum", balance);
            data.ChangeGoldNum(change);
            EXPECT_EQ(data.GetGoldNum(), after) << balance;
        }
        data.ChangeGoldNum(kMost);
        data.coinNum = kMost - 5;
        data.ChangeGameCoinNum(60);
        EXPECT_EQ(data.coinNum, kMost);

        data.gameType = "cake";
        data.currentlevel = 3;
        data.starNum = 3;
        Settings().SetInt("cakeStarNum", kMost - 1);
        data.ChangeTypeStar();
        EXPECT_EQ(data.GetTypeStar(), kMost);
        data.currentlevel = 4;
        // The gain is 3 minus the least int, which no int can hold, so the total of 10 must end at
        // the top instead of wrapping.
        Settings().SetInt("cake4star", kLeast);
        Settings().SetInt("cakeStarNum", 10);
        data.ChangeTypeStar();
        EXPECT_EQ(data.GetTypeStar(), kMost) << "a stray best far below zero";
        run.Step();
    }
    // A second store on the same folder, opened after the run has ended, shows that the limits
    // were saved and not just held in memory.
    const SettingsStore stored(folder.Path());
    EXPECT_EQ(stored.GetInt("GoldNum"), kMost);
    EXPECT_EQ(stored.GetInt("cakeStarNum"), kMost);
}

TEST(GameData, LevelsWrapAndAStrayOneReadsAsTheFirst) {
    TestRun run;
    GameData& data = GameData::Instance();
    // Levels run from 1 to 40. A stored 0, 41 or -3 reads as 1, so the next is 2, and 40 is
    // followed by 1. The key fits because gameType is juice without being set.
    for (auto [stored, read, next] : {std::tuple{0, 1, 2}, {39, 39, 40}, {40, 40, 1}, {41, 1, 2}, {-3, 1, 2}}) {
        Settings().SetInt("juiceLevel", stored);
        EXPECT_EQ(data.GetGameLevel(), read) << stored;
        data.SetNextGameLevel();
        EXPECT_EQ(Settings().GetInt("juiceLevel"), next) << stored;
    }
}

TEST(GameData, WhatIsUnlockedStaysUnlocked) {
    TestRun run;
    // The larger of the stored and the needed value is returned, so the 1 in the second row still
    // gives the 3 of the first.
    for (auto [needed, open] : {std::pair{3, 3}, {1, 3}, {5, 5}}) {
        EXPECT_EQ(GameData::Instance().GetLockData(needed, "Lock_cakecup"), open);
    }
}

TEST(GameData, ASecondTryLeavesTheFirstTrysScoreAlone) {
    TestRun run;
    GameData& data = GameData::Instance();
    const auto score = [&data] {
        data.ChangeGameStarNum(0.5F);
        data.ChangeGameCoinNum(5);
    };
    const auto counters = [&data] {
        return std::tuple(data.starNum, data.coinNum, data.secondstarNum, data.secondCoinNum);
    };
    score();
    data.issecond = true;
    score();
    // Clears just the second try's counters: the two scores that follow bring them to 1.0 and 10,
    // not 1.5 and 15. ResetGameData below clears both sets and ends the second try.
    data.ResetGameStarAndCoin();
    score();
    score();
    EXPECT_EQ(counters(), std::tuple(0.5F, 5, 1.0F, 10));
    data.ResetGameData();
    score();
    EXPECT_EQ(counters(), std::tuple(0.5F, 5, 0.0F, 0));
}

TEST(StoredTime, AnAfternoonStaysAnAfternoon) {
    const DateTime teaTime{2028, 2, 29, 16, 4, 5};
    EXPECT_EQ(FormatStoredTime(teaTime), "2028/02/29 16:04:05");
    EXPECT_EQ(ParseStoredTime("2028/02/29 16:04:05"), teaTime);
    EXPECT_EQ(ParseStoredTime("2028/02/29 04:04:05"), teaTime.AddSeconds(-12 * DateTime::kSecondsPerHour));
    EXPECT_EQ(FormatStoredTime(teaTime.AddDays(1)), "2028/03/01 16:04:05");
    // Dates must exist and be complete: 2027 has no 29 February, hour 24 is out of range, and the
    // last text has one number too many.
    for (const char* text : {"", "soon", "2027/02/29 10:00:00", "2028/02/01 24:00:00", "2028/02", "1/1/1 1:1:1:1"}) {
        EXPECT_FALSE(ParseStoredTime(text)) << text;
    }
}

TEST(LevelTable, ReadsNumbersListsAndColours) {
    const LevelTable table("juice", R"({"juiceInfo": {"juice_lv40":
        {"ice": 3, "fruit": "2,5,5", "none": "", "juicecolor": "255,51,0"}}})");
    const LevelRecord level = table.Level("40");
    EXPECT_EQ(level.Item("ice"), "3");
    EXPECT_THAT(level.List("fruit"), ElementsAre("2", "5", "5"));
    EXPECT_THAT(level.List("none"), ElementsAre(""));
    EXPECT_EQ(level.Colour("juicecolor"), Color::Bytes(255, 51, 0));
}

TEST(LevelTable, BrokenContentIsAFaultThatNamesTheFile) {
    for (const char* text :
         {"", R"({"juiceInfo": {"juice_lv1": {"juicec)", "[1]", R"({"juiceInfo": {}})",
          R"({"juiceInfo": {"juice_lv1": {}}})", R"({"juiceInfo": {"juice_lv1": {"juicecolor": "1,2"}}})"}) {
        // Built outside the lambda, so broken text must not throw here but when a level or colour
        // is read.
        const LevelTable table("juice", text);
        EXPECT_THAT([&table] { table.Level("1").Colour("juicecolor"); },
                    ThrowsMessage<Fault>(HasSubstr("Language/juiceinfo")))
            << text;
    }
}

TEST(FoodData, ReadsThePackedTables) {
    TestRun run;
    const cakeInfo order = FoodData::Instance().GetCakeInfo("40");
    EXPECT_TRUE(ParseInt(order.cakecup) && ParseInt(order.cream) && ParseInt(order.decors.at(0)));
    EXPECT_THROW(FoodData::Instance().GetCakeInfo("41"), Fault);
}

}  // namespace
}  // namespace hall
