/*
 * Plays the popsicle game from the choice of shape to the finished dish and checks stars, coins
 * and what is left on show. Most tests cook up to a chosen moment, do one thing wrong or twice,
 * and read the totals in kitchen.data. The last test needs no full game: it builds a small stage
 * holding one shaker.
 */
#include "engine/ui/ui_image.h"
#include "framework/levels/food_data.h"
#include "games/dessert/popsicle/popsicle_pieces.h"
#include "games/dessert/popsicle/popsicle_ui.h"
#include "games/frame/layer_pour.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

// A level with two layers to pour. It pays 30 in full: 5, then 20 for the flavours, then 5 for its
// one topping.
constexpr int kTwoFlavors = 6;

LayerPour& Machine(const Kitchen& kitchen) { return kitchen.player.World("flavorgame/machine").Get<LayerPour>(); }

TEST(Popsicle, HasSoundLevels) {
    ExpectSoundLevels("popsicle", {{.member = "shape", .family = "popsicle_shape_", .last = 6},
                                   {.member = "flavor", .family = "popsicle_flavor_", .last = 10, .most = 3},
                                   {.member = "decor", .family = "popsicle_decor", .last = 10, .most = 7}});
}

TEST(Popsicle, EveryLevelCanBeWon) {
    ExpectPerfectLevels("popsicle", [](const std::string& level) {
        const popsicleInfo order = FoodData::Instance().GetpopsicleInfo(level);
        // The flavours share one sum: 20 for one or two of them, but 18 for three, which splits
        // into 6 each where 20 would not divide evenly. Three flavours and seven toppings make 5 +
        // 18 + 35 = 58.
        return Pay{.coins = 5 + (order.flavor.size() == 3 ? 18 : 20) + 5 * static_cast<int>(order.decor.size())};
    });
}

TEST(Popsicle, ForgivesMistakesAndMischief) { ExpectForgiving("popsicle"); }

TEST(Popsicle, AnOverflowStartsAgainWithNothingEarnedAndNoMarkShowing) {
    Kitchen kitchen("popsicle", kTwoFlavors);
    play::Player& player = kitchen.player;
    // The second mark is up and the machine is ready, so the first layer is done and there are
    // stars to lose.
    player.CookUntil([&] { return player.Sees("popsicle/line2/2") && Machine(kitchen).IsArmed(); });
    EXPECT_EQ(kitchen.data.starNum, 2);
    player.hand.Grab(Machine(kitchen).Child("open"));
    player.hand.Wait(5);
    player.hand.Release();

    EXPECT_EQ(player.Ui<UI_popsicle>().currentStep, "chooseshape");
    EXPECT_EQ(kitchen.data.starNum, 0);
    EXPECT_EQ(kitchen.data.coinNum, 0);
    // Asks for the mark's own flag, so that a hidden parent cannot make this pass.
    EXPECT_FALSE(player.World("popsicle/line2/2").IsActiveSelf());

    player.Cook();
    EXPECT_EQ(kitchen.data.starNum, 3);
    EXPECT_EQ(kitchen.data.coinNum, 30);
}

TEST(Popsicle, TheFaceBesideTheFoodIsNeverTheCustomersOwn) {
    // The customer reacts to a flavour as the pour before it is still being cheered, so both faces are often up.
    int together = 0;
    int twins = 0;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Kitchen kitchen("popsicle", kTwoFlavors, {.seed = seed});
        play::Player& player = kitchen.player;
        const Object& beside = player.World("flavorgame/facial");
        const Object& customer = player.Ui<UI_popsicle>().commonfacial->Child("person/facial");
        // The condition doubles as a probe: it counts on each call and ends the cooking only once
        // the toppings are due.
        player.CookUntil([&] {
            if (beside.IsActive() && customer.IsActive()) {
                ++together;
                if (PictureOf(beside).sprite == customer.Get<UiImage>("main").sprite) ++twins;
            }
            return player.Ui<UI_popsicle>().currentStep == "choosedecor";
        });
    }
    // Without this the test would also pass if the two faces were never up at the same time.
    EXPECT_GT(together, 0);
    EXPECT_EQ(twins, 0);
}

TEST(Popsicle, AFlavourPouredTwicePaysOnce) {
    Kitchen kitchen("popsicle", kTwoFlavors);
    play::Player& player = kitchen.player;
    const ScrollView& flavors = *player.Ui<UI_popsicle>().flavorScroll;
    for (int layer = 1; layer <= 2; ++layer) {
        player.CookUntil([&] { return player.Sees(flavors); });
        player.TapItem(flavors, 1);
    }
    // The second pour of the same flavour still adds to the stars but not to the coins: one of two
    // flavours earns half of 20. Both star values are exact in binary, so they can be compared
    // directly.
    EXPECT_EQ(kitchen.data.starNum, 0.5F + 0.75F);
    EXPECT_EQ(kitchen.data.coinNum, 5 + 10);
}

TEST(Popsicle, AFailedFreezeIsStillServedFrosted) {
    Kitchen kitchen("popsicle", 1);
    kitchen.player.CookUntil([&] { return kitchen.player.Sees("freezegame/machine/snow"); });
    // Saving as soon as the snow shows is what makes the freeze fail.
    kitchen.Save();
    ASSERT_TRUE(kitchen.run.AdvanceUntil([&] { return kitchen.data.gameComplete; }));
    EXPECT_EQ(kitchen.data.starNum, 2.5F);
    EXPECT_EQ(PictureOf(kitchen.player.World("popsicle/ice")).color.a, 1);
}

TEST(Popsicle, TheSecondShakerIsSlowerSilentAndDoneAfterFiveSeconds) {
    Kitchen kitchen("popsicle", 1);
    Object& stage = kitchen.run.Build(R"({"name": "stage", "children": [{"name": "other"},
        {"name": "shaker", "position": [0, 2.5], "SpriteRenderer": {"sprite": "popsicle_decor1"},
         "BoxCollider": {}, "SpriteDrag": {}, "popsicleDecorDrag": {},
         "children": [{"name": "1", "active": false, "SpriteRenderer": {}}]}]})");
    Object& shaker = stage.Child("shaker");
    shaker.Get<popsicleDecorDrag>().SetCandyCount(2);
    // Time spent lying unheld must not count towards the five seconds.
    kitchen.player.hand.Wait(3);
    kitchen.player.hand.Grab(shaker);
    kitchen.player.hand.Wait(4.8F);
    EXPECT_TRUE(shaker.IsActive());
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::IsEmpty());
    kitchen.player.hand.Wait(0.4F);
    EXPECT_FALSE(shaker.IsActive());
    // About three pieces a second over five seconds, give or take one at the ends.
    EXPECT_NEAR(stage.Child("other").Children().size(), 15, 1);
}

}  // namespace
}  // namespace hall
