/*
 * Checks the list of trucks: which are open, how it scrolls, what stars earn, and how coins or an
 * advert open a locked one. Locks, stars and coins live in the saved settings and in the GameData
 * singleton, so tests write them first and then enter the scene to see them shown. Entering again
 * within the same visit proves that a purchase or a reward was saved and not merely displayed.
 */
#include "engine/ui/ui_rect.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "screens/visit.h"

namespace hall {
namespace {

const std::string kList = "Rect/Content/";

// A truck shows either its stars, or a lock together with an advert button. Both are checked
// against the stars, so a mixture of the two fails the calling test, although a value is still
// returned.
bool IsOpen(Visit& run, const std::string& food) {
    const bool open = run.Shows(kList + food + "/allstar");
    EXPECT_NE(run.Shows(kList + food + "/Lock"), open) << food;
    EXPECT_NE(run.Shows(kList + food + "/ADBtn"), open) << food;
    return open;
}

/// Drags the list until the truck is in the middle of the screen, or the list ends.
void ScrollTo(Visit& run, const std::string& food) {
    const Vec2 middle{384, 512};
    for (int drag = 0; drag < 10; ++drag) {
        // The signed distance still to go. If the list follows the finger, a truck 812 away needs
        // drags of 400 and 400, and the remaining 12 is under the limit of 250.
        const float way = middle.y - ScreenPositionOf(run.At(kList + food)).y;
        if (std::abs(way) < 250) return;
        run.Drag(middle, middle + Vec2{0, std::clamp(way, -400.0F, 400.0F)});
        run.Advance(1);
    }
}

TEST(Trucks, ThreeAreOpenAtFirstAndEachLeadsToItsOwnCounter) {
    Visit run;
    run.Enter("choosecar");
    for (const std::string& food : GameData::Instance().allGame) {
        EXPECT_EQ(IsOpen(run, food), food == "milk" || food == "donuts" || food == "popsicle") << food;
        // Saved for the second entry below, by which time every truck is open and can be chosen.
        Settings().SetInt(food + "CarLock", 1);
    }
    run.Enter("choosecar");
    for (const std::string& food : GameData::Instance().allGame) {
        ScrollTo(run, food);
        // Remembered because coming back from the counter must restore the list to this position,
        // within 1 unit, instead of its top.
        const float scrolled = RectOf(run.At("Rect/Content")).AnchoredPosition().y;
        run.Touch(kList + food);
        ASSERT_TRUE(run.AwaitScene("demandscene")) << food;
        EXPECT_EQ(GameData::Instance().gameType, food);
        EXPECT_TRUE(run.AwaitCustomer());

        run.Touch("QuitBtn");
        ASSERT_TRUE(run.AwaitScene("choosecar"));
        EXPECT_NEAR(RectOf(run.At("Rect/Content")).AnchoredPosition().y, scrolled, 1);
    }
}

// The first view of the list shows each price that it reaches whole, and a button beside it, never cut by an edge.
TEST(Trucks, TheFirstViewCutsNoPrice) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1200}}) {
        SCOPED_TRACE(Text(width, "x", height));
        Visit run({.width = width, .height = height});
        run.Enter("choosecar");
        const Rect screen = RectOf(run.UiRoot()).WorldArea();
        for (const std::string& food : GameData::Instance().allGame) {
            for (const char* part : {"/Lock/bg", "/ADBtn"}) {
                // Open trucks show neither part, so there is nothing to measure for them.
                if (!run.Shows(kList + food + part)) continue;
                const Rect area = RectOf(run.At(kList + food + part)).WorldArea();
                const bool inside = area.y >= screen.y && area.Max().y <= screen.Max().y;
                const bool outside = area.Max().y <= screen.y || area.y >= screen.Max().y;
                // Only heights matter, as the list scrolls vertically. A part may lie wholly on
                // the screen or wholly off it; one that straddles the upper or lower edge fails.
                EXPECT_TRUE(inside || outside) << food << part;
            }
        }
    }
}

TEST(Trucks, StarsEarnTiers) {
    Visit run;
    // Pairs sit on both sides of each threshold: 17 and 18 for the first tier, 59 and 60 for the
    // second, 119 and 120 for the third. 160 shows that nothing is added after that.
    for (const auto& [stars, tiers] : {std::pair{17, 0}, {18, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {160, 3}}) {
        Settings().SetInt("milkStarNum", stars);
        run.Enter("choosecar");
        for (int tier = 1; tier <= 3; ++tier) {
            EXPECT_EQ(run.Shows(Text(kList, "milk/alldress/", tier)), tier <= tiers) << stars;
            EXPECT_EQ(run.Shows(Text(kList, "milk/allstar/", tier, "/fill")), tier <= tiers) << stars;
        }
    }
}

TEST(Trucks, ALockedTruckCostsItsPriceAndCannotBeChosen) {
    Visit run;
    // One coin short of the price of 200, so the touch neither opens the truck nor takes any
    // coins. The single coin added later makes the same touch succeed and leaves 0.
    Settings().SetInt("GoldNum", 199);
    run.Enter("choosecar");
    run.Touch(kList + "cake/picture");
    EXPECT_FALSE(run.AwaitScene("demandscene", 5));
    EXPECT_FALSE(IsOpen(run, "cake"));
    EXPECT_EQ(GameData::Instance().GetGoldNum(), 199);

    GameData::Instance().ChangeGoldNum(1);
    // This touch buys the truck, and the list stays in view with the truck shown as open.
    run.Touch(kList + "cake/picture");
    EXPECT_TRUE(IsOpen(run, "cake"));
    EXPECT_EQ(run.Reads("GoldNum/txt"), "0");
    run.Enter("choosecar");
    EXPECT_TRUE(IsOpen(run, "cake"));
}

TEST(Trucks, OnlyItsOwnAdvertWatchedToTheEndOpensATruck) {
    Visit run;
    run.Enter("choosecar");
    PluginManagerAD::Instance()->OnRewardRewarded("ADCar");  // left over from an earlier visit
    ScrollTo(run, "juice");
    run.Touch(kList + "juice/ADBtn");
    run.SkipAdvert();
    // The truck's own advert was skipped, so a reward granted under another name must not be taken
    // for it.
    PluginManagerAD::Instance()->OnRewardRewarded("CoinReward");
    EXPECT_FALSE(IsOpen(run, "juice"));

    run.Advance(2);
    run.Touch(kList + "juice/ADBtn");
    run.WatchAdvert();
    EXPECT_TRUE(IsOpen(run, "juice"));
    run.Enter("choosecar");
    EXPECT_TRUE(IsOpen(run, "juice"));
    // The reward opens the truck whose button was touched, and leaves other locked ones as they
    // were.
    EXPECT_FALSE(IsOpen(run, "ice"));
}

}  // namespace
}  // namespace hall
