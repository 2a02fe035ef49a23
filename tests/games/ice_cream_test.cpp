/*
 * Plays the ice cream game with a simulated hand and checks what is taken, drawn, graded and paid.
 * FillMachine cooks up to the topping list and picks a topping, and LetGoAt then slides the
 * machine it returns to a chosen x, so together they let a test set the aim exactly. Other tests
 * handle the cups, tubs and candy directly. A fresh Kitchen for each attempt keeps stars and coins
 * from carrying over.
 */
#include "games/dessert/ice_cream/ice_cream_ui.h"
#include "games/dessert/ice_cream/ice_cream_world.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

/// Asks for the second of two toppings.
constexpr int kTwoToppingsLevel = 5;

// The two steps after the tap let the game handle the choice before the machine is looked up. The
// result refers into the kitchen's world, so it must not outlive the kitchen.
const Object& FillMachine(Kitchen& kitchen, int topping) {
    const ScrollView& list = *kitchen.player.Ui<UI_icegame>().toppingScroll;
    kitchen.player.CookUntil([&] { return kitchen.player.Sees(list); });
    kitchen.player.TapItem(list, topping);
    kitchen.run.Step(2);
    return kitchen.player.World("toppinggame/machine");
}

void LetGoAt(Kitchen& kitchen, const Object& machine, float x) {
    kitchen.player.hand.Grab(machine);
    // The machine keeps its own height, so x alone decides the aim.
    kitchen.player.hand.Carry(machine, {x, machine.Position().y});
    kitchen.player.hand.Release();
    // Gives the pour time to finish, since callers read the grade straight away.
    kitchen.run.Advance(1.2F);
}

TEST(IceCream, HasSoundLevels) {
    ExpectSoundLevels("ice", {{.member = "cup", .family = "ice_creamcup", .last = 5},
                              {.member = "cream", .family = "ice_creamball", .last = 8, .most = 3},
                              {.member = "topping", .family = "ice_topping", .last = 8}});
}

TEST(IceCream, EveryLevelCanBeWon) {
    ExpectPerfectLevels("ice", [](const std::string&) { return Pay{.coins = 30}; });
}

TEST(IceCream, ForgivesMistakesAndMischief) { ExpectForgiving("ice"); }

TEST(IceCream, ASecondCupIsNeitherTakenNorPaidFor) {
    Kitchen kitchen("ice", 2);
    play::Player& player = kitchen.player;
    kitchen.CookUntilStep("choosecream");
    // Cup 2 is served first and cup 1 is then dragged onto it. The second drag still starts, as
    // the visible copy shows, but its drop must change neither the picture nor the 5 coins.
    for (const char* cup : {"cupgame/ice_shelf/2", "cupgame/ice_shelf/1"}) {
        player.hand.Press(player.World(cup).Position());
        player.hand.MoveTo(player.World("ice").Position(), 0.25F);
        ASSERT_TRUE(player.Sees("spritedrag"));
        player.hand.Release();
    }
    kitchen.run.Step(2);
    EXPECT_EQ(kitchen.data.coinNum, 5);
    EXPECT_EQ(PictureOf(player.World("ice")).sprite->name, "ice_creamcup2");
}

TEST(IceCream, TwoFlavoursRideTwiceAndOnlyTheTubInTheMiddleGivesAScoop) {
    Kitchen kitchen("ice", 4);
    play::Player& player = kitchen.player;
    player.CookUntil([&] { return player.Sees("creamgame"); });
    const ItemList& taken = player.World(".").Get<icegameC>().GetchooseCream();
    const Object& third = player.World("creamgame/choosecream/3");

    // Two flavours riding twice fill four tubs, so the fifth stays hidden and tub 3 carries
    // flavour "1" again. At just under 1.5 it is still too far from the middle to give a scoop.
    ASSERT_TRUE(player.hand.WaitUntil([&] { return third.Position().x < 1.5F; }));
    EXPECT_FALSE(player.Sees("creamgame/choosecream/5"));
    player.hand.Tap(third);
    EXPECT_THAT(taken, testing::IsEmpty());

    ASSERT_TRUE(player.hand.WaitUntil([&] { return third.Position().x < 0.9F; }));
    player.hand.Tap(third);
    player.hand.Tap(third);  // while the scoop is still in the air
    EXPECT_THAT(taken, testing::ElementsAre("1"));
}

TEST(IceCream, TheToppingIsGradedByItsAim) {
    struct Case {
        int topping;
        float x;
        std::string picture;
        float stars;
        int coins;
    };
    // Level 5 wants topping 2. Near the middle it earns 1.5 stars and 20 coins, further out 1 star
    // and 10 coins, and at -0.53 it misses and leaves no picture. Topping 1 is drawn but earns
    // nothing.
    for (const Case& each : {Case{2, -0.17F, "ice_topping2_4", 1.5F, 20}, Case{2, 0.25F, "ice_topping2_3", 1, 10},
                             Case{2, -0.45F, "ice_topping2_2", 1, 10}, Case{2, -0.53F, "", 0, 0},
                             Case{1, 0.25F, "ice_topping1_3", 0, 0}}) {
        SCOPED_TRACE(each.x);
        Kitchen kitchen("ice", kTwoToppingsLevel);
        LetGoAt(kitchen, FillMachine(kitchen, each.topping), each.x);

        const Object& poured = kitchen.player.World("ice/topping");
        const SpritePtr picture = PictureOf(poured).sprite;
        EXPECT_EQ(picture ? picture->name : "", each.picture);
        // One set of pictures serves both sides: an aim right of the middle is drawn mirrored,
        // with a scale of -1.
        EXPECT_EQ(poured.LocalScale().x, each.x > 0 ? -1 : 1);
        // The 1.5 stars and 10 coins were earned before the topping, so the best aim ends at 3
        // stars and 30 coins.
        EXPECT_EQ(kitchen.data.starNum, 1.5F + each.stars);
        EXPECT_EQ(kitchen.data.coinNum, 10 + each.coins);
        EXPECT_TRUE(kitchen.player.CanSave());
    }
}

TEST(IceCream, AMachineLetGoBesideTheIceCreamCanBeSlidAgain) {
    Kitchen kitchen("ice", kTwoToppingsLevel);
    const Object& machine = FillMachine(kitchen, 2);
    // At -2 the machine is clear of the ice cream, so the step stays open and the second slide
    // still earns full stars. A near miss such as -0.53 ends the step instead.
    LetGoAt(kitchen, machine, -2);
    EXPECT_FALSE(kitchen.player.CanSave());
    LetGoAt(kitchen, machine, 0);
    EXPECT_EQ(kitchen.data.starNum, 3);
}

TEST(IceCream, AnAdvertOpensACandyAndTheListStaysAwayAfterSevenShakes) {
    Kitchen kitchen("ice", 1);
    play::Player& player = kitchen.player;
    const auto& ui = player.Ui<UI_icegame>();
    player.CookUntil([&] { return player.Sees(*ui.candyScroll); });
    player.TapItem(*ui.candyScroll, 6);
    player.SitThroughAdvert();
    // Locks belong to one list: the advert opened candy 6, while item 6 of the decoration list
    // stays shut.
    EXPECT_TRUE(ui.decorateScroll->GetItem(6).isLocked);

    // The list has to come back after each of the first six shakes, or the next tap would have
    // nothing to hit. After the seventh it stays away and the ice cream can be saved.
    for (int shake = 1; shake <= 7; ++shake) {
        ASSERT_TRUE(player.Sees(*ui.candyScroll)) << shake;
        player.TapItem(*ui.candyScroll, 6);
        ASSERT_TRUE(player.hand.WaitUntil([&] { return player.Sees("decorgame/decor"); }, 1));
        player.Swing(player.World("decorgame/decor"), 0.75F, 0.8F);
    }
    EXPECT_FALSE(player.Sees(*ui.candyScroll));
    EXPECT_TRUE(player.CanSave());
}

}  // namespace
}  // namespace hall
