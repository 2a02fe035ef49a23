/*
 * Drives the order page through a visit: the helper raises the game level, enters the counter
 * scene and touches the star button, then the tests read stars and locks or start an order. Levels
 * and saved stars must be set before the page opens. The level climbs one step at a time on a
 * shared singleton, so the helper can raise it but not lower it.
 */
#include "screens/visit.h"

namespace hall {
namespace {

const std::string kRows = "Order/level/Viewport/Content/";

/// Opens the page of a cupcake truck that stands at `level`.
void OpenOrders(Visit& run, int level) {
    GameData& data = GameData::Instance();
    data.gameType = "cake";
    while (data.GetGameLevel() < level) data.SetNextGameLevel();
    run.Enter("demandscene");
    run.Touch("starNum/StarBtn");
}

TEST(OrderPage, ShowsTheBestStarsOfOpenOrdersOnly) {
    Visit run;
    for (const auto& [level, stars] : {std::pair{1, 2}, {2, 7}, {4, 3}}) {
        Settings().SetInt(Text("cake", level, "star"), stars);
    }
    OpenOrders(run, 3);
    // Level 2 was saved with 7 stars yet shows 3, the cap; level 4 was saved with 3 yet shows 0,
    // because it lies beyond level 3.
    for (const auto& [level, stars] : {std::pair{1, 2}, {2, 3}, {3, 0}, {4, 0}}) {
        EXPECT_EQ(run.FilledStars(Text(kRows, level)), stars) << level;
        EXPECT_EQ(run.Shows(Text(kRows, level, "/lock")), level > 3);
    }
    run.Touch(kRows + "4");
    EXPECT_FALSE(GameData::Instance().isChooseLevel);
    run.Touch("Order/QuitBtn");
    EXPECT_FALSE(run.Shows("Order"));
}

TEST(OrderPage, ScrollsToTheLastOrderAndStartsAnyOpenOne) {
    Visit run;
    OpenOrders(run, 40);
    for (int swipe = 0; swipe < 7; ++swipe) run.Drag({384, 150}, {384, 750});
    run.Advance(1);
    run.Touch(kRows + "39");
    ASSERT_TRUE(run.AwaitScene("cake"));
    EXPECT_EQ(GameData::Instance().currentlevel, 39);
    EXPECT_TRUE(GameData::Instance().isChooseLevel);
    // Replaying order 39 must not pull the reached level back from 40.
    EXPECT_EQ(GameData::Instance().GetGameLevel(), 40);
}

}  // namespace
}  // namespace hall
