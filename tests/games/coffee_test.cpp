/*
 * Plays the coffee levels with a simulated player, working out the full pay from each order, and
 * then examines the syrup, ice and cream steps. Those tests cook up to a step, repeat or hold an
 * action, and read the stars, the objects in the glass or the looping sounds.
 */
#include "framework/levels/food_data.h"
#include "games/savoury/coffee/coffee_ui.h"
#include "support/kitchen.h"

namespace hall {
namespace {

TEST(Coffee, HasSoundLevels) {
    ExpectSoundLevels("coffee", {{.member = "kind", .family = "coffee_kind", .last = 4},
                                 {.member = "sauce", .family = "coffee_sauce", .last = 7, .most = 2},
                                 {.member = "cream", .family = "coffee_cream", .last = 6, .optional = true},
                                 {.member = "icecream", .family = "coffee_icecream", .last = 6, .optional = true},
                                 {.member = "ice", .last = 5}});
}

TEST(Coffee, EveryLevelCanBeWonAndRichOrdersPayMoreThanThreeStars) {
    ExpectPerfectLevels("coffee", [](const std::string& level) {
        const coffeeInfo order = FoodData::Instance().GetCoffeeInfo(level);
        const int moreSyrups = static_cast<int>(order.sauce.size()) - 1;
        // Counts the toppings as 0, 1 or 2, which also picks the entry of the table below.
        const int toppings = !order.cream.empty() + !order.icecream.empty();
        constexpr float kToppingStars[] = {0, 0.25F, 1};
        // Two syrups with both toppings give 3 + 0.5 + 1 = 4.5 stars and 35 + 5 * 3 = 50 coins.
        return Pay{.stars = 3 + 0.5F * static_cast<float>(moreSyrups) + kToppingStars[toppings],
                   .coins = 35 + 5 * (moreSyrups + toppings)};
    });
}

TEST(Coffee, ForgivesMistakesAndMischief) { ExpectForgiving("coffee"); }

TEST(Coffee, OneSyrupTwiceEarnsBothAmountsButNotTheSet) {
    Kitchen kitchen("coffee", 11);
    play::Player& player = kitchen.player;
    const auto& ui = player.Ui<UI_coffeegame>();
    // The test relies on this order: syrup 3 has to be one of two wanted, so that pouring it twice
    // misses the other.
    ASSERT_THAT(ui.demandInfo.sauce, testing::ElementsAre("1", "3"));
    for (int turn = 0; turn < 2; ++turn) {
        // The list is away while a syrup pours, so each turn waits for it to return.
        player.CookUntil([&] { return player.Sees(*ui.sauceScroll); });
        player.TapItem(*ui.sauceScroll, 3);
    }
    kitchen.CookUntilStep("icegame");
    EXPECT_EQ(kitchen.data.starNum, 2.5F);
    EXPECT_FLOAT_EQ(player.World("coffee/mask/fill/1/2").LocalPosition().y, 0.2F);
}

TEST(Coffee, CubesLandInTheGlassAndTheIceIsGoneInTheCupStep) {
    Kitchen kitchen("coffee", 1);
    play::Player& player = kitchen.player;
    const Object& bucket = player.World("icegame/iceglass");
    player.CookUntil([&] { return bucket.IsActive(); });
    constexpr size_t kCubes = 50;
    for (size_t cube = 0; cube < kCubes; ++cube) {
        player.hand.Tap(bucket);
        // A tap during the rocking drops nothing; otherwise there would be a hundred cubes.
        player.hand.Tap(bucket);  // while it rocks
        player.hand.Wait(0.7F);
    }
    player.hand.Wait(3);
    const auto& cubes = player.World("coffee/icecube").Children();
    EXPECT_EQ(cubes.size(), kCubes);
    // Melted cubes are switched off but stay children of the holder. All fifty are therefore
    // counted above, while twelve remain in play.
    EXPECT_EQ(std::ranges::count_if(cubes, &Object::IsActive), 12);
    for (const Object* cube : cubes) {
        if (!cube->IsActive()) continue;  // melted
        // Bounds of the glass's inside: a cube that slipped through a wall or the bottom would
        // fall outside them.
        EXPECT_LT(std::abs(cube->Position().x), 1.1F);
        EXPECT_THAT(cube->Position().y, testing::AllOf(testing::Gt(-2.3F), testing::Lt(0.3F)));
    }

    kitchen.Save();
    EXPECT_EQ(kitchen.data.starNum, 2.5F);
    EXPECT_EQ(player.Ui<UI_coffeegame>().currentStep, "choosecup");
    // The bucket belongs to the step before. Tapping it must not count as choosing a cup, which
    // would allow a save.
    player.hand.Tap(bucket);
    EXPECT_FALSE(player.CanSave());
}

TEST(Coffee, TheCreamFallsSilentWhenTheScreenIsLeft) {
    Kitchen kitchen("coffee", 3);
    play::Player& player = kitchen.player;
    const Object& can = player.World("creamgame/cream");
    player.CookUntil([&] { return can.IsActive(); });
    player.hand.Grab(can);
    player.hand.Wait(0.5F);
    ASSERT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::SizeIs(1));
    // The can is still held here, so no release stops its sound; leaving the screen has to do it.
    kitchen.run.Enter("demandscene");
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::IsEmpty());
}

}  // namespace
}  // namespace hall
