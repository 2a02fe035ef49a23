/*
 * Plays the pizza game with a simulated hand and checks what the child would see, hear and earn.
 * Most tests build a Kitchen for one level, let it cook by itself up to the step of interest, then
 * take over the hand and read the world objects and kitchen.data. Steps follow one another, so a
 * test that needs a later one either cooks through the earlier ones or saves them. Only the rule
 * for a good cut is also called directly, with plain numbers.
 */
#include "engine/physics/collider.h"
#include "framework/levels/food_data.h"
#include "games/savoury/pizza/pizza_cutter.h"
#include "games/savoury/pizza/pizza_ui.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

// A level whose order is finished by three cut lines. The swipe table further down counts on
// exactly three.
constexpr int kThreeCuts = 11;

TEST(Pizza, HasSoundLevels) {
    ExpectSoundLevels("pizza", {{.member = "decor", .family = "pizza_decor", .last = 16, .most = 11},
                                {.member = "cutline", .family = "pizza_cut", .last = 4}});
}

TEST(Pizza, EveryLevelCanBeWon) {
    ExpectPerfectLevels("pizza", [](const std::string& level) {
        const pizzaInfo order = FoodData::Instance().GetPizzaInfo(level);
        // Base pay plus five coins for each topping and each cut line ordered: two toppings and
        // three lines make 35 + 10 + 15 = 60.
        return Pay{.coins = 35 + 5 * static_cast<int>(order.decor.size()) + 5 * ItemNumber(order.cutLines)};
    });
}

TEST(Pizza, ForgivesMistakesAndMischief) { ExpectForgiving("pizza"); }

TEST(Pizza, TheHintRubsRoundTheDoughUntilItIsFlat) {
    Kitchen kitchen("pizza", 1);
    play::Player& player = kitchen.player;
    const Object& hand = player.World("doughgame/finger/hand");
    const Object& dough = player.World("doughgame/dough");
    ASSERT_TRUE(player.hand.WaitUntil([&] { return hand.IsActive(); }));
    player.hand.Wait(0.5F);
    std::vector<Vec2> round;
    // 84 frames at 60 a second are 1.4 seconds. The mean of the points is the middle of the circle
    // only if they spread evenly over whole turns, so this count has to match the time the hand
    // takes for a round.
    while (round.size() < 84) {
        player.hand.Wait(1.0F / 60);
        round.push_back(hand.Position());
    }
    Vec2 middle;
    for (const Vec2 point : round) middle = middle + point / static_cast<float>(round.size());
    EXPECT_LT(Distance(middle, dough.Position()), 0.5F);
    // A steady distance from the middle, between 0.5 and 0.7, tells a circle from a hand that
    // merely wobbles about the dough.
    for (const Vec2 point : round) EXPECT_NEAR(Distance(point, middle), 0.6F, 0.1F);

    player.hand.Press(dough.Position());
    // Too short to flatten the dough: the hint hides under the finger and must come back after the
    // release, whereas the five seconds further down finish the step.
    player.hand.Wait(0.3F);
    EXPECT_FALSE(hand.IsActive());
    player.hand.Release();
    player.hand.Wait(0.1F);
    EXPECT_TRUE(hand.IsActive()) << "a tap leaves the dough as it was";

    player.hand.Press(dough.Position());
    player.hand.Wait(5);
    player.hand.Release();
    EXPECT_TRUE(player.Sees("ketchupgame"));
    EXPECT_FALSE(hand.IsActive());
}

TEST(Pizza, KetchupLandsAtTheNozzleInSeparateStrokesUntilTheBottleIsEmpty) {
    Kitchen kitchen("pizza", 1);
    play::Player& player = kitchen.player;
    player.CookUntil([&] { return player.Sees("ketchupgame"); });
    Object& bottle = player.World("ketchupgame/ketchupDrag");
    // Where the bottle's own position lies as seen from its nozzle. Adding it to a target puts the
    // nozzle on that target: for (-1.5, 0) the bottle goes to (-1, -0.5).
    const Vec2 grip{0.5F, -0.5F};
    const Vec2 nudge{0, -0.3F};

    bottle.SetPosition(Vec2{-1.5F, 0} + grip);
    player.hand.Drag(bottle.Position(), bottle.Position() + nudge);
    // Let go, it goes back beside the pizza.
    player.hand.Wait(0.5F);
    // The bottle is set down at the second place rather than dragged there, so a red middle could
    // only come from the two strokes being joined.
    bottle.SetPosition(Vec2{1.5F, 0} + grip);
    player.hand.Press(bottle.Position());
    player.hand.MoveTo(bottle.Position() + nudge);
    // Long enough to empty the bottle, which must stop the sound while the finger is still down.
    // The move that follows then has no ketchup left to lay at the top.
    player.hand.Wait(12);
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::IsEmpty());
    player.hand.MoveTo(Vec2{0, 1.5F} + grip, 0.6F);
    player.hand.Release();
    EXPECT_EQ(PictureOf(bottle).color.a, 0);

    kitchen.Save();
    const Image dough = PictureOf(player.World("pizza/ketchup")).sprite->ReadInk();
    // Offsets count from the middle of the picture with y upwards, while image rows run downwards,
    // hence the minus. 150 pixels stand for the 1.5 world units used above. A low green value
    // tells ketchup from the paler dough.
    const auto isRed = [&](int x, int y) { return dough.At(dough.Width() / 2 + x, dough.Height() / 2 - y).g < 160; };
    EXPECT_TRUE(isRed(-150, 0));
    EXPECT_TRUE(isRed(150, 0));
    EXPECT_FALSE(isRed(0, 0));
    EXPECT_FALSE(isRed(0, 150));
}

TEST(Pizza, AToppingPaysForEveryTapButCountsOnceAndSaveWaitsForAPiece) {
    Kitchen kitchen("pizza", 1);
    play::Player& player = kitchen.player;
    const ScrollView& list = *player.Ui<UI_pizzagame>().decorScroll;
    player.CookUntil([&] { return player.Sees(list); });
    for (int tap = 0; tap < 3; ++tap) player.TapItem(list, 1);
    // Three taps on the same topping bring five coins each, on top of the 10 earned before. The
    // single star after saving shows that they still count as one topping.
    EXPECT_EQ(kitchen.data.coinNum, 10 + 15);
    EXPECT_FALSE(player.CanSave());

    // Choosing a topping is not enough to save; this tap puts the first piece on the pizza.
    player.hand.Tap(Vec2{});
    kitchen.Save();
    EXPECT_EQ(kitchen.data.starNum, 1);
}

TEST(Pizza, TheBottleAndTheSpoonGoBackBesideThePizzaAfterUse) {
    Kitchen kitchen("pizza", 1);
    play::Player& player = kitchen.player;
    const float crust = player.World("doughgame/dough").Get<CircleCollider>().WorldShape().Radius();
    // Measures from the world's origin, so it holds only while the pizza lies there.
    const auto isBesideThePizza = [&](Vec2 point) { return Length(point) > crust; };

    player.CookUntil([&] { return player.Sees("ketchupgame"); });
    const Object& bottle = player.World("ketchupgame/ketchupDrag");
    const Vec2 bottleRest = bottle.Position();
    EXPECT_TRUE(isBesideThePizza(bottleRest));
    player.hand.Drag(play::MiddleOf(bottle), {0.5F, -0.5F});
    player.hand.Wait(0.5F);
    EXPECT_LT(Distance(bottle.Position(), bottleRest), 0.01F);

    kitchen.Save();
    const ScrollView& list = *player.Ui<UI_pizzagame>().decorScroll;
    player.CookUntil([&] { return player.Sees(list); });
    player.TapItem(list, 1);
    const Object& spoon = player.World("decorgame/clickPizza/spoon");
    const Vec2 spoonRest = spoon.Position();
    EXPECT_TRUE(isBesideThePizza(spoonRest));
    // The second point is off the middle, so a spoon that always went to the same spot would fail.
    for (const Vec2 tap : {Vec2{}, {-1, 0.5F}}) {
        player.hand.Tap(tap);
        // Read straight after the tap, before the spoon starts back; 0.6 seconds later it must be
        // at rest again.
        EXPECT_LT(Distance(spoon.Position(), tap), 0.01F);
        player.hand.Wait(0.6F);
        EXPECT_LT(Distance(spoon.Position(), spoonRest), 0.01F);
    }
    EXPECT_EQ(player.World("decorgame/alldecor").Children().size(), 2U);
}

TEST(Pizza, CheeseFallsAndBuzzesOnlyWhileItIsHeldToTheGrater) {
    Kitchen kitchen("pizza", 1);
    play::Player& player = kitchen.player;
    kitchen.CookUntilStep("cheesegame");
    Object& block = player.World("cheesegame/cheese");
    // Lets 0.7 seconds pass and compares the counts before and after, so each call also moves the
    // game on.
    const auto isGrating = [&] {
        const auto before =
            std::pair(player.World("cheesegame/allcheese").Children().size(), kitchen.run.device.vibrations);
        player.hand.Wait(0.7F);
        const bool falls = player.World("cheesegame/allcheese").Children().size() > before.first;
        // Checked on every call, so the device must buzz when cheese falls and keep still when
        // none does.
        EXPECT_EQ(kitchen.run.device.vibrations > before.second, falls);
        return falls;
    };

    player.hand.Grab(block);
    player.hand.MoveTo({0, -3}, 0.1F);
    // Gives the block time to settle away from the grater before the counting starts.
    player.hand.Wait(0.3F);
    EXPECT_FALSE(isGrating());
    player.hand.MoveTo({0, 1});
    EXPECT_TRUE(isGrating());
    player.hand.Release();
    EXPECT_FALSE(isGrating());
}

TEST(PizzaCutting, ACutMayRunEitherWayButMustBeNearAndStraight) {
    // Both limits are exclusive: 0.49 away passes and 0.5 fails; 9.9 degrees passes and 10 fails.
    // The angle is taken from the nearer of 0 and 180, so 175 is only 5 off, while 170 is 10 off
    // and fails.
    const struct {
        float distance, degrees;
        bool good;
    } kCuts[] = {{0, 0, true},   {0.4F, 175, true}, {0, 180, true}, {0.49F, 9.9F, true},
                 {0, 10, false}, {0, 170, false},   {0, 90, false}, {0.5F, 0, false}};
    for (const auto& cut : kCuts) {
        EXPECT_EQ(IsGoodCut(cut.distance, cut.degrees), cut.good) << cut.distance << " away, turned " << cut.degrees;
    }
}

TEST(PizzaCutting, OnlySwipesRightAcrossThePizzaUseUpALine) {
    Kitchen kitchen("pizza", kThreeCuts);
    play::Player& player = kitchen.player;
    kitchen.CookUntilStep("cutgame");
    const int coins = kitchen.data.coinNum;

    // The numbers are totals after each swipe, not gains, and every swipe starts from what the
    // last one left, so the order of the rows matters. Repeating the first line uses up a cut but
    // pays nothing: cuts go from 1 to 2 while coins stay at 5.
    const struct {
        const char* what;
        Vec2 from, to;
        size_t cuts;
        int coins;
    } kSwipes[] = {
        {"stops short", {-3.7F, 0}, {-3, 0}, 0, 0},
        {"passes by", {-3, -3}, {3, -3}, 0, 0},
        {"is lifted on the pizza", {-3, 0}, {1, 0}, 0, 0},
        {"runs exactly backwards", {3, 0}, {-3, 0}, 1, 5},
        {"repeats the first line", {-3, 0}, {3, 0}, 2, 5},
        {"follows the third line", Direction(60) * 3, Direction(60) * -3, 3, 10},
        {"comes after the last line", Direction(60) * 3, Direction(60) * -3, 3, 10},
    };
    for (const auto& swipe : kSwipes) {
        player.hand.Drag(swipe.from, swipe.to);
        EXPECT_EQ(player.World("cutgame/allline").Children().size(), swipe.cuts) << swipe.what;
        EXPECT_EQ(kitchen.data.coinNum - coins, swipe.coins) << swipe.what;
        EXPECT_EQ(player.CanSave(), swipe.cuts == 3) << swipe.what;
    }
    // Two of the three cuts were good, which leaves the fraction at 2/3. That has no exact binary
    // form, hence the tolerance.
    EXPECT_NEAR(kitchen.data.starNum, 2 + 2 / 3.0F, 1e-4);
}

}  // namespace
}  // namespace hall
