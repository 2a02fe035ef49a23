/*
 * Plays the donut levels and examines each tool in turn: the mould, the fryer, the glaze jug, the
 * icing bag and the sprinkles. Bakery cooks up to a step, holds a tool by its ring over a place
 * and lets go again; the tests then count the pieces left under a holder, read pixels of the icing
 * layers or compare coins. A tool works for as long as it is held, so the length of a wait is part
 * of each test. Glaze, icing and sprinkles are laid under the ring and not under the finger.
 */
#include "engine/physics/collider.h"
#include "games/dessert/donut/donut_ui.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

// A place on the dough left of the hole, and one clear of the donut altogether.
constexpr Vec2 kOnDonut{-1.2F, 0};
constexpr Vec2 kBesideDonut{-3.2F, 0.5F};

/// The level that opens two icings, and orders the second.
constexpr int kLevel = 4;

struct Bakery : Kitchen {
    Bakery() : Kitchen("donuts", kLevel) {}

    // Waits for an object to show, where CookUntilStep waits for a step to begin; a tool may
    // appear some time into its step.
    void CookUntilSeen(std::string_view path) {
        player.CookUntil([&] { return player.Sees(path); });
    }
    /// Takes a tool and holds its ring over a place.
    void Aim(std::string_view ringPath, Vec2 place) {
        // The hand grabs the ring's parent, which is the tool, but steers by the ring, so the
        // place is where the tool works. The tool stays held until LetGo.
        const Object& ring = player.World(ringPath);
        player.hand.Grab(*ring.Parent());
        // A tool held by its tip slides under the finger first.
        player.hand.Wait(0.25F);
        player.hand.Carry(ring, place, 0.05F);
    }
    void LetGo() {
        player.hand.Release();
        // Gives the game time to deal with the release before a test counts pieces or saves.
        run.Advance(0.5F);
    }
    // Refers to the live list of children; copy it to compare with a later moment.
    const std::vector<Object*>& Pieces(std::string_view holder) const { return player.World(holder).Children(); }
    bool IsQuiet() const { return run.sounds.Looping("Sound/Effect/").empty(); }

    // Initialised after the Kitchen base, which provides the player.
    UI_donuts& ui = player.Ui<UI_donuts>();
};

TEST(Donut, HasSoundLevels) {
    ExpectSoundLevels("donuts",
                      {{.member = "donuts_shape", .family = "donuts_shape", .last = 4},
                       {.member = "donuts_glaze", .family = "donuts_glaze", .last = 10},
                       {.member = "donuts_icing", .family = "donuts_icing", .last = 10},
                       {.member = "donuts_decor", .family = "donuts_decor", .last = 10, .most = 2}},
                      "donuts_reward");
}

TEST(Donut, EveryLevelCanBeWon) {
    ExpectPerfectLevels("donuts", [](const std::string&) { return Pay{.coins = 60}; });
}

TEST(Donut, ForgivesMistakesAndMischief) { ExpectForgiving("donuts"); }

TEST(Donut, OnlyTheFirstTapOnTheMouldPaysAndALateSaveLeavesItBurnt) {
    Bakery bakery;
    bakery.CookUntilSeen("donuts");
    // Reaching the mould has paid nothing yet, so the five coins that follow come from three taps
    // of which one counts.
    EXPECT_EQ(bakery.data.coinNum, 0);
    for (int tap = 0; tap < 3; ++tap) bakery.player.hand.Tap(kOnDonut);
    EXPECT_EQ(bakery.data.coinNum, 5);

    bakery.CookUntilStep("frygame");
    // Far too long in the oil. The save still brings five coins, 5 + 5 = 10, but the burnt picture
    // stays partly visible.
    bakery.run.Advance(7.5F);
    bakery.Save();
    bakery.run.Advance(1);
    EXPECT_EQ(bakery.data.coinNum, 10);
    EXPECT_THAT(PictureOf(bakery.player.World("donuts/burnt")).color.a,
                testing::AllOf(testing::Gt(0.6F), testing::Lt(1.0F)));
    EXPECT_TRUE(bakery.IsQuiet());
}

TEST(DonutGlaze, TwoPuddlesOnTheDonutAreEnough) {
    struct Pour {
        Vec2 place;
        size_t puddles;
        int coins;
    };
    // One puddle pays nothing and two pay ten. The last case pours over the hole, which counts as
    // the donut too.
    for (const Pour pour : {Pour{kBesideDonut, 0, 0}, {kOnDonut, 1, 0}, {kOnDonut, 2, 10}, {{0, 0}, 2, 10}}) {
        Bakery bakery;
        bakery.CookUntilSeen("glazegame");
        const int coins = bakery.data.coinNum;
        bakery.Aim("glazegame/cup/ring", pour.place);
        // The glaze holder has one child from the start, which is not a puddle.
        const auto puddles = [&] { return bakery.Pieces("donuts/glaze").size() - 1; };
        // When no puddle is expected the wait is for one that must not come, so it runs its full
        // three seconds. Waiting for zero would end at once and prove nothing.
        bakery.player.hand.WaitUntil([&] { return puddles() == std::max<size_t>(pour.puddles, 1); }, 3);
        bakery.LetGo();
        EXPECT_EQ(puddles(), pour.puddles);
        bakery.Save();
        EXPECT_EQ(bakery.data.coinNum - coins, pour.coins) << pour.puddles;
    }
}

TEST(DonutGlaze, PuddlesStopWhenTheJugLeavesAndTheJugRunsDry) {
    Bakery bakery;
    bakery.CookUntilSeen("glazegame");
    bakery.Aim("glazegame/cup/ring", kOnDonut);
    bakery.run.Advance(1);
    bakery.player.hand.Carry(bakery.player.World("glazegame/cup/ring"), kBesideDonut, 0.05F);
    bakery.run.Advance(3);
    // Index 0 is the child that was there before, so this is the first puddle. It was cut short
    // after a second and must not have grown to full size during the three seconds beside the
    // donut.
    EXPECT_LT(bakery.Pieces("donuts/glaze").at(1)->LocalScale().x, 0.9F);

    bakery.run.Advance(6);
    // Over ten seconds in the hand so far, most of them away from the donut, and the jug is still
    // there. Two seconds more empty it, so its time runs wherever it is held.
    EXPECT_TRUE(bakery.player.Sees("glazegame/cup"));
    bakery.run.Advance(2);
    EXPECT_FALSE(bakery.player.Sees("glazegame/cup"));
    EXPECT_TRUE(bakery.IsQuiet());
}

TEST(DonutIcing, AnotherIcingSpoilsTheOrderOnlyIfItsBagIsPickedUp) {
    for (const bool pickedUp : {false, true}) {
        Bakery bakery;
        bakery.player.CookUntil([&] { return bakery.player.Sees(*bakery.ui.iceScroll); });
        const int coins = bakery.data.coinNum;
        bakery.player.TapItem(*bakery.ui.iceScroll, 1);
        // Picked up but held away from the donut, so nothing of the wrong icing lands on it.
        if (pickedUp) bakery.Aim("icegame/icing/icering", {3, 1});
        // In the round where the first bag was only tapped in the list there is nothing in the
        // hand to release.
        bakery.LetGo();
        bakery.player.TapItem(*bakery.ui.iceScroll, 2);
        bakery.Aim("icegame/icing/icering", kOnDonut);
        bakery.LetGo();
        bakery.Save();
        // The second icing is the ordered one and is laid in both rounds; having taken up the
        // first is what costs the ten coins.
        EXPECT_EQ(bakery.data.coinNum - coins, pickedUp ? 0 : 10);
    }
}

TEST(DonutIcing, ItLandsJustUnderTheFingerEvenOnTheDonutsLowerHalf) {
    Bakery bakery;
    bakery.CookUntilSeen("icegame");
    play::Hand& hand = bakery.player.hand;
    // Taken by the middle of the bag, as a child would, and drawn along the bottom of the donut.
    hand.Grab(bakery.player.World("icegame/icing"));
    hand.MoveTo({0.6F, -1.5F});
    hand.MoveTo({-0.4F, -1.5F});
    hand.Wait(0.2F);

    const Object& ring = bakery.player.World("icegame/icing/icering");
    // The bag was grabbed by its middle, yet its tip must end up close to the finger, so that the
    // icing appears where the child points.
    EXPECT_LT(Distance(ring.Position(), hand.Position()), 0.4F);
    // The ring is shown only while the tip is off the donut; its picture being off means that the
    // game sees dough below it.
    EXPECT_FALSE(PictureOf(ring).IsEnabled()) << "the ring is not over the donut";
    // Dots that are not in use stay in the list switched off, so being active is part of the test.
    const auto isUnderRing = [&](const Object* dot) {
        return dot->IsActive() && Distance(dot->Position(), ring.Position()) < 0.05F;
    };
    EXPECT_TRUE(std::ranges::any_of(bakery.Pieces("icegame/all"), isUnderRing));
}

TEST(DonutIcing, TheLastDotsAreBakedWhenTheBagRunsOut) {
    Bakery bakery;
    bakery.CookUntilSeen("icegame");
    bakery.Aim("icegame/icing/icering", kOnDonut);
    // Holding still over the donut until the bag disappears by itself; the limit only keeps a
    // failure from waiting on.
    ASSERT_TRUE(bakery.player.hand.WaitUntil([&] { return !bakery.player.Sees("icegame/icing"); }, 12.5F));
    // No loose dot is left: each has been drawn into a layer and switched off.
    EXPECT_TRUE(std::ranges::none_of(bakery.Pieces("icegame/all"), &Object::IsActive));
    EXPECT_TRUE(bakery.IsQuiet());

    const Object& lastLayer = *bakery.Pieces("donuts/ice").back();
    // The last layer's drawing order grows with the number of layers, so newer icing lies over
    // older. The signed size keeps the sum signed like the order.
    EXPECT_EQ(PictureOf(lastLayer).order, 36 + std::ssize(bakery.Pieces("donuts/ice")));
    // The pixel belonging to kOnDonut: 240 is the middle and a unit takes 100 pixels, so -1.2
    // falls on 240 - 120 = 120.
    EXPECT_EQ(PictureOf(lastLayer).sprite->ReadInk().At(120, 240).a, 255);
}

TEST(DonutIcing, AWildScribbleIsMergedIntoAFewLayersAndLosesNothing) {
    Bakery bakery;
    bakery.CookUntilSeen("icegame");
    bakery.Aim("icegame/icing/icering", kOnDonut);
    play::Hand& hand = bakery.player.hand;
    // Shifts the finger by twice 1.2, which takes the ring from -1.2 to 1.2 while keeping the
    // distance between finger and ring.
    const Vec2 oppositeSide = hand.Position() - kOnDonut * 2;
    hand.MoveTo(oppositeSide, 0.01F);
    hand.Follow(
        [&](float seconds) {
            // About six strokes up and down each second, since 40 / 6.28 is roughly 6.4. The stop
            // condition is false, so it lasts the full six seconds.
            return oppositeSide + Vec2{0, 0.7F * std::sin(40 * seconds)};
        },
        [] { return false; }, 6);
    bakery.LetGo();

    // Some forty strokes must not leave a layer each.
    EXPECT_LE(bakery.Pieces("donuts/ice").size(), 8U);
    // The first layer holds icing at both ends of the journey, x = 120 where it began and x = 360
    // where the scribble was, so merging kept the old and the new.
    EXPECT_EQ(PictureOf(*bakery.Pieces("donuts/ice").front()).sprite->ReadInk().At(120, 240).a, 255);
    EXPECT_EQ(PictureOf(*bakery.Pieces("donuts/ice").front()).sprite->ReadInk().At(360, 240).a, 255);
}

TEST(DonutSprinkles, FallOnlyOverTheDonutAndStayThereButTheTimeRunsAnyway) {
    Bakery bakery;
    bakery.CookUntilSeen("decorgame/decor");
    bakery.Aim("decorgame/decor/decorring", kOnDonut);
    bakery.run.Advance(2);
    bakery.player.hand.Carry(bakery.player.World("decorgame/decor/decorring"), kBesideDonut, 0.05F);
    // A copy, unlike what Pieces returns: the count and the candies of this moment are compared
    // with those five seconds later.
    const std::vector<Object*> candies = bakery.Pieces("decorgame/other");
    ASSERT_GT(candies.size(), 15U);
    EXPECT_EQ(PictureOf(*candies.front()).sprite->name, "donuts_decor1_3");

    bakery.run.Advance(5);
    // No candy was added while the ring was beside the donut, and none was removed.
    EXPECT_EQ(bakery.Pieces("decorgame/other").size(), candies.size());
    EXPECT_LT(Distance(candies[10]->Position(), kOnDonut), 0.2F);
    // The list is back, so the sprinkling time ran out even though nothing fell.
    EXPECT_TRUE(bakery.player.Sees(*bakery.ui.decorScroll));
}

TEST(DonutSprinkles, ARingAtTheEdgeStillLaysThemAllOnTheDough) {
    for (const bool atTheHole : {false, true}) {
        Bakery bakery;
        bakery.CookUntilSeen("decorgame/decor");
        // The search below starts outside the dough, at the middle of the hole or at x = 3 beyond
        // the rim, and moves in steps of 0.01 until it meets dough.
        const Shape dough = bakery.player.World("donuts").Get<PolygonCollider>().WorldShape();
        // Just inside the rim, or just outside the hole.
        Vec2 edge{atTheHole ? 0.0F : 3.0F, 0};
        while (!dough.Contains(edge)) edge.x += atTheHole ? 0.01F : -0.01F;
        // Another 0.02 inwards puts the ring's centre barely on the dough, so much of the ring
        // hangs over the edge.
        edge.x += atTheHole ? 0.02F : -0.02F;

        bakery.Aim("decorgame/decor/decorring", edge);
        bakery.run.Advance(1.5F);
        bakery.LetGo();
        const std::vector<Object*> candies = bakery.Pieces("decorgame/other");
        // The loop needs candies to check; with none it would pass.
        ASSERT_GT(candies.size(), 5U) << edge.x;
        for (const Object* candy : candies) {
            const Vec2 at = candy->Position();
            // Tests 0.1 to the left and to the right, as the edge being approached lies sideways
            // here.
            EXPECT_TRUE(dough.Contains(at + Vec2{0.1F, 0}) && dough.Contains(at - Vec2{0.1F, 0}))
                << at.x << " " << at.y;
        }
    }
}

TEST(Donut, ThePictureShowsTheGlazedDonutInItsBoxAndNoTable) {
    Bakery bakery;
    bakery.player.Cook();
    ASSERT_TRUE(bakery.data.foodSprite);
    const Image picture = bakery.data.foodSprite->ReadInk();
    // A clear pixel at the left side shows that the table was left out, and the solid one after it
    // that the box was kept.
    EXPECT_EQ(picture.At(4, 100).a, 0);
    EXPECT_EQ(picture.At(100, 470).a, 255);
    // This order has chocolate glaze.
    int chocolate = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        // Adds one for each pixel whose red and green match the glaze exactly; the blue is not
        // compared.
        for (int x = 0; x < picture.Width(); ++x) chocolate += picture.At(x, y).r == 0x96 && picture.At(x, y).g == 0x53;
    }
    // Large enough that the glaze must cover a real area of the donut and not just a few specks.
    EXPECT_GT(chocolate, 10000);
}

}  // namespace
}  // namespace hall
