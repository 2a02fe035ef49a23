// Many orders in one run, as a child plays them.

#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/ui/ui_text.h"
#include "framework/progress/game_data.h"
#include "kit/pictures.h"
#include "play/order.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using play::Player;
using play::Style;
using testing::IsEmpty;

void ServeOne(Player& player) {
    player.TakeOrder();
    player.Cook();
    player.CollectResult();
}

// Needs the 200 coins that the cake truck costs. The ice truck is opened by an advert instead, so
// it takes nothing from the balance.
void BuyCupcakesAndWatchForIceCream(TestRun& run, Player& player) {
    player.TapButton("QuitBtn");
    ASSERT_TRUE(run.AwaitScene("choosecar"));
    player.TapButton("cake");  // its lock takes the tap
    player.TapButton(run.UiRoot().Child("Rect/Content/ice/ADBtn"));
    player.SitThroughAdvert();
}

// The botched order is retried instead of collected, so its two stars and its coins are never
// booked; the perfect second try counts in its place.
void BotchAndTryAgain(TestRun& run, Player& player) {
    Player clumsy(run, Style::Wrong);
    clumsy.TakeOrder();
    clumsy.Cook();
    EXPECT_EQ(GameData::Instance().starNum, 2);
    player.TapButton("freshBtn");
    player.Cook();
    player.CollectResult();
}

// Playing a finished order again pays its coins once more, but adds no stars beyond its three and
// does not raise the truck's level.
void ReplayTheFirstOrder(TestRun& run, Player& player) {
    player.TapButton("StarBtn");
    player.hand.Wait(1);
    player.TapButton(*run.UiRoot().Child("Order/level/Viewport/Content").Children().front());
    player.Cook();
    EXPECT_EQ(GameData::Instance().currentlevel, 1);
    player.CollectResult();
}

void PutUpAVase(TestRun& run, Player& player) {
    player.TapButton("dressBtn");
    player.hand.Wait(1);
    player.hand.Tap(run.UiRoot().Child("alldressBtn/vase"));
    const auto& vases = run.UiRoot().Get<ScrollView>("alldress/vase");
    ASSERT_TRUE(player.hand.WaitUntil([&] { return player.Sees(vases); }));
    // The first tap leads to an advert. The second, once the advert has been watched, picks the
    // vase, and the save button keeps that choice.
    player.TapItem(vases, 4);
    player.SitThroughAdvert();
    player.TapItem(vases, 4);
    player.TapButton("saveBtn");
}

TEST(Career, AllThatWasEarnedBoughtAndChosenIsThereAfterARestart) {
    const ScratchFolder folder;
    {
        // This run has a block of its own, so it is destroyed before the second one opens the same
        // folder.
        TestRun run({.dataFolder = folder.Path()});
        run.Launch();
        Player player(run, Style::Perfect);
        player.GoToCounter("donuts");
        for (int order = 0; order < 4; ++order) ServeOne(player);
        BuyCupcakesAndWatchForIceCream(run, player);
        player.GoToCounter("cake");
        BotchAndTryAgain(run, player);
        ReplayTheFirstOrder(run, player);
        PutUpAVase(run, player);
        EXPECT_THAT(run.log.warnings, IsEmpty());
    }

    TestRun run({.dataFolder = folder.Path()});
    run.Launch();
    Player player(run, Style::Perfect);
    // Asks for the UI root at each call, since the scene changes between calls.
    const auto label = [&](const char* path) { return run.UiRoot().Get<UiText>(path).text; };

    player.GoToCounter("donuts");
    // Four donut orders bring 240, the cake truck costs 200, and two paid cake orders bring 120,
    // which leaves 160.
    EXPECT_EQ(label("GoldNum/txt"), Text(4 * 60 - 200 + 2 * 60));
    EXPECT_EQ(label("starNum/txt"), "12/120");
    // Four orders finished from level 1 lead to level 5.
    EXPECT_EQ(GameData::Instance().GetGameLevel(), 5);

    player.GoToCounter("cake");
    EXPECT_EQ(label("starNum/txt"), "3/120");
    EXPECT_EQ(GameData::Instance().GetGameLevel(), 2);
    EXPECT_THAT(PictureOf(player.World("BG/vase")).sprite->name, testing::StartsWith("vase4"));

    // Visits the truck that was opened by an advert, to see that it is still open after the
    // restart.
    player.GoToCounter("ice");
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

TEST(Career, MemoryDoesNotGrowOverAHundredOrders) {
    constexpr size_t kSlack = 1 << 20;
    TestRun run;
    const std::vector<std::string> foods = GameData::Instance().allGame;
    for (const std::string& food : foods) play::PrepareTruck(food, 10);
    run.Launch();
    Player player(run, Style::Perfect);

    // The driver lets go of old pictures when it likes, so only the low points can be compared.
    const auto leastInUse = [&](int rounds) {
        size_t least = SIZE_MAX;
        // One round serves each food once.
        for (size_t order = 0; order < rounds * foods.size(); ++order) {
            player.GoToCounter(foods[order % foods.size()]);
            ServeOne(player);
            // The harness's own records grow with each order and would be mistaken for a leak in
            // the game. The warnings are kept for the check at the end.
            run.log.lines.clear();
            run.sounds.played.clear();
            // Large blocks are mapped separately and are not part of `uordblks`, so both figures
            // are added.
            least = std::min(least, mallinfo2().uordblks + mallinfo2().hblkhd);
        }
        return least;
    };
    leastInUse(1);  // fills the caches of sounds, glyphs and shaders
    const size_t early = leastInUse(2);
    // Gives a slow leak time to add up. With twelve foods, the two measured stretches start 84
    // orders apart, so a steady leak of more than about 12.5 KB an order exceeds the slack.
    leastInUse(5);
    EXPECT_LT(leastInUse(2), early + kSlack);
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

}  // namespace
}  // namespace hall
