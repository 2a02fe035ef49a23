/*
 * Plays the cupcake levels with a simulated player and looks closely at baking, sprinkles, cream,
 * the topper and the picture taken at the end. The cream's collider is the common measure:
 * sprinkles must lie within it, and its bounds decide where the topper is dropped. Saving the
 * finished cake also makes the picture, so the tests that read it save first.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "games/dessert/cupcake/cupcake_ui.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

TEST(Cupcake, HasSoundLevels) {
    ExpectSoundLevels("cake",
                      {{.member = "cake_cup", .family = "cake_cup", .last = 6},
                       {.member = "cake_flavor", .family = "cake_flavor", .last = 6},
                       {.member = "cake_cream", .family = "cake_cream", .last = 6},
                       {.member = "cake_decor", .family = "cake_decor", .last = 10, .most = 7}},
                      "cake_reward");
}

TEST(Cupcake, EveryLevelCanBeWon) {
    ExpectPerfectLevels("cake", [](const std::string&) { return Pay{.coins = 60}; });
}

TEST(Cupcake, ForgivesMistakesAndMischief) { ExpectForgiving("cake"); }

TEST(Cupcake, ALateSaveLeavesTheCakeSingedAndPaysOnlyTheConsolation) {
    Kitchen kitchen("cake", 1);
    kitchen.player.CookUntil([&] { return kitchen.player.Sees("bakegame/lit"); });
    const int coins = kitchen.data.coinNum;
    // Counted from the moment the oven is lit, this is well past the right time to save.
    kitchen.run.Advance(7.5F);
    kitchen.Save();
    kitchen.run.Advance(1);

    // A late save still pays five coins.
    EXPECT_EQ(kitchen.data.coinNum, coins + 5);
    const float burnt = PictureOf(kitchen.player.World("targetCake/cakecup/flavor/bakebad")).color.a;
    // The burnt picture lies over the cake and its opacity is the degree of burning: clearly
    // visible, but not complete.
    EXPECT_THAT(burnt, testing::AllOf(testing::Gt(0.6F), testing::Lt(1.0F)));
}

TEST(Cupcake, SprinklesTappedTwiceSpoilTheOrderAndTheListStaysAwayAfterSevenShakes) {
    Kitchen kitchen("cake", 1);
    play::Player& player = kitchen.player;
    const ScrollView& list = *player.Ui<UI_cupcake>().decorScroll;
    player.CookUntil([&] { return player.Sees(list); });
    for (int shake = 1; shake <= 7; ++shake) {
        // The list must come back after each of the first six shakes; only the seventh keeps it
        // away.
        ASSERT_TRUE(player.Sees(list)) << shake;
        player.TapItem(list, 1);
        player.Swing(player.World("decorgame/decor"), 0.85F, 1);
    }
    EXPECT_FALSE(player.Sees(list));
    kitchen.Save();
    // Repeating the ordered sprinkles is enough to lose the star for the set.
    EXPECT_EQ(kitchen.data.starNum, 2.5F);
}

TEST(Cupcake, SprinklesShakenOverTheEdgeOfTheCreamLieWhollyOnIt) {
    constexpr float kSprinkleReach = 0.1F;
    Kitchen kitchen("cake", 1);
    play::Player& player = kitchen.player;
    const ScrollView& list = *player.Ui<UI_cupcake>().decorScroll;
    player.CookUntil([&] { return player.Sees(list); });
    player.TapItem(list, 1);
    // Wider than the cake, so that many fall on its slopes.
    player.Swing(player.World("decorgame/decor"), 0.85F, 1.9F);

    const Shape cream = player.World("targetCake/cakecup/ColSprite").Get<Collider>().WorldShape();
    int landed = 0;
    for (const Object* candy : player.World("decorgame/other").Children()) {
        // A sprinkle that has landed is made kinematic. Those still falling, or falling past the
        // cake, are left out.
        if (!candy->Get<RigidBody>().isKinematic) continue;
        ++landed;
        const Vec2 at = candy->Position();
        // Tests four points around the centre: a sprinkle whose middle is on the cream could still
        // stick out over the edge.
        for (const Vec2 side :
             {Vec2{kSprinkleReach, 0}, {-kSprinkleReach, 0}, {0, kSprinkleReach}, {0, -kSprinkleReach}}) {
            EXPECT_TRUE(cream.Contains(at + side)) << at.x << " " << at.y;
        }
    }
    // Without enough landed sprinkles the checks above would say little.
    EXPECT_GT(landed, 15);
}

TEST(Cupcake, ATopperDraggedOffTheCakeIsGoneAndThePictureShowsOnlyTheCake) {
    Kitchen kitchen("cake", 1);
    play::Player& player = kitchen.player;
    Object& topper = player.World("targetCake/cakecup/decorate");
    player.CookUntil([&] { return topper.IsActive(); });
    // Dropped up and to the left, clear of the cake, which removes the topper instead of leaving
    // it there.
    player.hand.Drag(play::MiddleOf(topper), {-3, 2});
    EXPECT_FALSE(topper.IsActive());

    kitchen.Save();
    ASSERT_TRUE(kitchen.data.foodSprite);
    const Image picture = kitchen.data.foodSprite->ReadInk();
    // One pixel near the side is fully clear and one in the middle column is solid, so the picture
    // holds the cake without its surroundings.
    EXPECT_EQ(picture.At(2, picture.Height() - 20).a, 0);
    EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() - 100).a, 255);
}

TEST(Cupcake, CreamPipedASwipeAtATimeLeavesRoomForTheTopperWhichStaysInThePicture) {
    Kitchen kitchen("cake", 1);
    play::Player& player = kitchen.player;
    Object& bag = player.World("creamgame/cream");
    player.CookUntil([&] { return bag.IsActive(); });
    // Each swipe lets go of the bag, and the sides alternate. The cream must add up over these
    // separate strokes until the bag is used up and leaves.
    for (int swipe = 0; swipe < 7; ++swipe) {
        player.hand.Grab(bag);
        player.hand.Carry(bag, {swipe % 2 == 0 ? 0.7F : -0.7F, 1.5F});
        player.hand.Release();
    }
    ASSERT_FALSE(bag.IsActive());

    const ScrollView& toppers = *player.Ui<UI_cupcake>().decorateScroll;
    player.CookUntil([&] { return player.Sees(toppers); });
    // Taken after the last swipe, when the cream has its final shape. A pile higher than 2.3 would
    // leave too little room above.
    const Rect cream = player.World("targetCake/cakecup/ColSprite").Get<Collider>().WorldShape().Bounds();
    EXPECT_LT(cream.Max().y, 2.3F);
    // Aims just past the cream's right edge and below its middle, the sort of place where a topper
    // might hang out of the picture.
    player.DragItem(toppers, 1, {cream.Max().x + 0.1F, cream.Centre().y - 0.8F});
    const Object& topper = player.World("targetCake/cakecup/decorate");
    ASSERT_TRUE(topper.IsActive());
    // The topper's right edge may pass that of the photographed area by no more than a rounding
    // margin.
    EXPECT_LT(PictureOf(topper).WorldBounds().Max().x,
              PictureOf(player.World("targetCake/cakecup/shotArea")).WorldBounds().Max().x + 0.01F);
}

}  // namespace
}  // namespace hall
