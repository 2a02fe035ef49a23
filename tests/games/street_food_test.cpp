// The taco and the hotdog, and the bottle and spoon that they share.

#include "engine/physics/rigid_body.h"
#include "games/frame/sauce_trail.h"
#include "games/savoury/hotdog/hotdog_ui.h"
#include "games/savoury/taco/taco_ui.h"
#include "kit/drag/sprite_drag.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first hotdog with both ketchup and mustard.
constexpr int kTwoSauces = 7;
// A point that lies on both the taco and the hotdog, so the same strokes serve either.
constexpr Vec2 kOnFood{0, -0.8F};

/// A kitchen that has come to its sauce list.
struct SauceKitchen : Kitchen {
    // The references are bound before the cooking starts, so these objects must already be in the
    // world while still hidden. Only the layers need the name of the food, and so are set here
    // rather than beside their declaration.
    SauceKitchen(const std::string& food, int level) : Kitchen(food, level), layers(player.World(food + "/sauce")) {
        player.CookUntil([&] { return player.Sees(sauces); });
    }

    /// Picks the bottle up, beside the food, and waits for it to slide under the finger.
    void Grab() {
        player.hand.Grab(bottle);
        player.hand.Wait(0.25F);
    }
    /// Holds it over the food, and lets go.
    void Stroke(float seconds) {
        // The seconds count only the time held over the food; picking up and carrying come on top.
        // The last wait gives the bottle time to go back.
        Grab();
        player.hand.Carry(bottle.Child("ring"), kOnFood);
        player.hand.Wait(seconds);
        player.hand.Release();
        player.hand.Wait(0.5F);
    }
    // Used dots are switched off and kept for the next stroke, so the number of children says
    // nothing about how many are on show.
    long LooseDots() const { return std::ranges::count_if(dots.Children(), &Object::IsActive); }
    std::vector<std::string> Loops() const { return run.sounds.Looping("Sound/Effect/"); }

    // These use the player of the base class, which is complete before any member here is set up.
    const ScrollView& sauces = *player.Ui<StreetFoodUi>().sauceScroll;
    Object& bottle = player.World("saucegame/sauce");
    const Object& dots = player.World("saucegame/all");
    const Object& layers;
};

TEST(Taco, HasSoundLevels) {
    ExpectSoundLevels("taco", {{.member = "meat", .family = "taco_meat", .last = 5},
                               {.member = "sauce", .family = "taco_sauce", .last = 6},
                               {.member = "ingre", .family = "taco_ingre", .last = 12, .most = 4}});
}

TEST(Taco, EveryLevelCanBeWon) {
    // The pay is the same for every order, however many fillings it has.
    ExpectPerfectLevels("taco", [](const std::string&) { return Pay{.coins = 50}; });
}

TEST(Taco, ForgivesMistakesAndMischief) { ExpectForgiving("taco"); }

TEST(Taco, TheMeatKeepsTheBrownOfThePanAndAMissPaysTheConsolation) {
    Kitchen kitchen("taco", 1);
    kitchen.CookUntilStep("frygame");
    // Nobody touches the pan for nine seconds, so the save comes far from the mark and earns only
    // the smaller reward, while the meat keeps the brown it has taken on.
    kitchen.run.Advance(9);
    kitchen.Save();
    EXPECT_FLOAT_EQ(PictureOf(kitchen.player.World("taco/meat/mask")).color.a, 0.6F);
    EXPECT_EQ(kitchen.data.coinNum, 10 + 5);
    EXPECT_EQ(kitchen.data.starNum, 0.5F);
}

TEST(Taco, TheBottleLastsElevenSecondsOverAnyNumberOfDrags) {
    SauceKitchen kitchen("taco", 1);
    play::Hand& hand = kitchen.player.hand;
    kitchen.player.TapItem(kitchen.sauces, 1);
    kitchen.Grab();
    // Held beside the food, the bottle runs down without leaving a layer.
    hand.Wait(8);
    hand.Release();
    hand.Wait(0.5F);
    EXPECT_THAT(kitchen.layers.Children(), IsEmpty());

    kitchen.Grab();
    hand.Carry(kitchen.bottle.Child("ring"), kOnFood);
    // By now at least 8.25 + 0.25 + 1 = 9.5 seconds are used up, so the bottle is still there. Two
    // more take it past eleven.
    hand.Wait(1);
    ASSERT_TRUE(kitchen.bottle.IsActive());
    hand.Wait(2);
    EXPECT_FALSE(kitchen.bottle.IsActive());
    // The bottle ran out with the finger still down, so the stroke has to be baked into a layer
    // without waiting for a release.
    EXPECT_EQ(kitchen.LooseDots(), 0);
    EXPECT_FALSE(kitchen.layers.Children().empty());
    EXPECT_THAT(kitchen.Loops(), IsEmpty());
}

TEST(SauceBottle, LaysTheSauceJustUnderTheFinger) {
    for (const std::string food : {"taco", "hotdog"}) {
        SauceKitchen kitchen(food, 1);
        play::Hand& hand = kitchen.player.hand;
        kitchen.player.TapItem(kitchen.sauces, 1);
        // Taken by the middle of the bottle, as a child would, and drawn along the food.
        hand.Grab(kitchen.bottle);
        hand.MoveTo(kOnFood + Vec2{-1, 0}, 0.3F);
        hand.MoveTo(kOnFood + Vec2{1, 0}, 0.5F);

        const Object& ring = kitchen.bottle.Child("ring");
        EXPECT_LT(Distance(ring.Position(), hand.Position()), 0.45F) << food;
        // The ring's picture is switched off while it is over the food, so this makes sure of the
        // place before the dots are looked for.
        ASSERT_FALSE(PictureOf(ring).IsEnabled()) << food << ": the ring is not over the food";
        const auto isUnderFinger = [&](const Object* dot) {
            return dot->IsActive() && Distance(dot->Position(), hand.Position()) < 0.45F;
        };
        EXPECT_TRUE(std::ranges::any_of(kitchen.dots.Children(), isUnderFinger)) << food;
    }
}

TEST(SauceBottle, TenDotsAreNoStrokeButElevenAre) {
    for (const auto& [dots, baked] : {std::pair{10, false}, {11, true}}) {
        SauceKitchen kitchen("taco", 1);
        kitchen.player.TapItem(kitchen.sauces, 1);
        kitchen.Grab();
        // Dots are laid by direct calls, with the bottle still beside the food, so that their
        // number is exact. With ten the release bakes nothing and the bottle stays; with eleven
        // there is one layer, no loose dot and no bottle.
        for (int dot = 0; dot < dots; ++dot) kitchen.bottle.Get<SauceTrail>().GenerateWhiteGo(kOnFood);
        kitchen.player.hand.Release();
        EXPECT_EQ(kitchen.layers.Children().size(), baked ? 1U : 0U) << dots;
        EXPECT_EQ(kitchen.LooseDots(), baked ? 0 : dots);
        EXPECT_EQ(kitchen.bottle.IsActive(), !baked);
    }
}

TEST(SauceBottle, FillsInQuickMovesAndNeverNeedsMoreThanThreeHundredDots) {
    SauceKitchen kitchen("taco", 1);
    play::Hand& hand = kitchen.player.hand;
    kitchen.player.TapItem(kitchen.sauces, 1);
    kitchen.Grab();
    hand.Carry(kitchen.bottle.Child("ring"), kOnFood);
    // By now the bottle follows the finger without lag.
    hand.Wait(1);
    kitchen.bottle.Get<SauceTrail>().ShotIce();

    // Each move takes a single frame. The short one gets just one dot; the long one is filled at
    // one dot for every 0.01 units. 0.255 lies halfway between 25 and 26 steps, so rounding cannot
    // tip the count.
    for (const auto& [move, dots] : {std::pair{0.05F, 1}, {0.255F, 25}}) {
        const long before = kitchen.LooseDots();
        hand.MoveTo(hand.Position() + Vec2{move, 0}, 1 / 60.0F);
        EXPECT_EQ(kitchen.LooseDots() - before, dots) << move;
    }

    const size_t layers = kitchen.layers.Children().size();
    // The moves add up to 8.5 units, or roughly 850 dots. Each time 300 are out they are baked and
    // used again, which gives two new layers and leaves the rest loose.
    for (const float move : {1.0F, -2.5F, 2.5F, -2.5F}) hand.MoveTo(hand.Position() + Vec2{move, 0}, 0.3F);
    EXPECT_EQ(kitchen.layers.Children().size(), layers + 2);
    // One more: the dot that the others are copies of.
    EXPECT_EQ(kitchen.dots.Children().size(), 301U);
}

TEST(Spoon, PoursEightSecondsInAllAndWhatIsStillFallingIsNotBaked) {
    Kitchen kitchen("taco", 2);
    play::Player& player = kitchen.player;
    const Object& spoon = player.World("ingregame/spoon");
    player.CookUntil([&] { return spoon.IsActive(); });
    // Each drag lasts at most three seconds. Two make six, so the spoon must still be there for
    // the third, in which it runs out at eight.
    for (int drag = 1; drag <= 3; ++drag) {
        ASSERT_TRUE(spoon.IsActive()) << drag;
        player.hand.Grab(spoon);
        player.hand.WaitUntil([&] { return !spoon.IsActive(); }, 3);
        player.hand.Release();
    }
    ASSERT_FALSE(spoon.IsActive());

    const std::vector<Object*>& pieces = player.World("ingregame/other").Children();
    const auto picture = [&](int piece) { return PictureOf(*pieces.at(piece)).sprite->name; };
    // The pieces go through three pictures in turn, so the fourth looks like the first again.
    EXPECT_THAT((std::vector{picture(0), picture(2), picture(3)}),
                ElementsAre("taco_ingre2_1", "taco_ingre2_3", "taco_ingre2_1"));

    // Save comes so quickly that the last piece is still on its way down.
    ASSERT_FALSE(pieces.back()->Get<RigidBody>().isKinematic);
    kitchen.Save();
    EXPECT_FALSE(pieces.back()->IsActiveSelf());
    EXPECT_TRUE(pieces.front()->IsActiveSelf());
}

TEST(Spoon, HeapsTheTacoWithinItsShell) {
    // The rim of the tortilla's standing half, as it is drawn, about the taco's middle.
    Outline rim{{-2.14F, -1.04F}, {-2.34F, -0.55F}, {-2.3F, -0.09F}, {-2.13F, 0.44F},
                {-1.84F, 0.96F},  {-1.4F, 1.42F},   {-0.79F, 1.74F}, {0, 1.86F}};
    // Mirrors the left half to the right. It starts one before the top point, which lies on the
    // axis and would otherwise come twice: 8 points become 15.
    for (size_t point = rim.size() - 1; point-- > 0;) rim.push_back({-rim[point].x, rim[point].y});
    const Shape shell = Shape::Polygon({rim});
    constexpr float kPieceReach = 0.25F;

    Kitchen kitchen("taco", 1);
    play::Player& player = kitchen.player;
    Object& spoon = player.World("ingregame/spoon");
    player.CookUntil([&] { return spoon.IsActive(); });
    player.Swing(spoon, 0, 2.2F, 2);
    // Lets the last pieces land, as only those at rest are measured.
    player.hand.Wait(2);

    const Vec2 taco = player.World("taco").Position();
    int resting = 0;
    for (const Object* piece : player.World("ingregame/other").Children()) {
        if (!piece->Get<RigidBody>().isKinematic) continue;
        ++resting;
        const Vec2 at = piece->Position() - taco;
        // A piece is tested at four points about its middle, so it may not stick out of the shell
        // even when its middle is inside.
        for (const Vec2 side : {Vec2{kPieceReach, 0}, {-kPieceReach, 0}, {0, kPieceReach}, {0, -kPieceReach}}) {
            EXPECT_TRUE(shell.Contains(at + side)) << at.x << " " << at.y;
        }
    }
    // Guards against a pass with hardly any piece to measure.
    EXPECT_GT(resting, 10);
}

TEST(Spoon, CanBePickedUpAgainAfterItWasDraggedOutOfTheWindow) {
    Kitchen kitchen("taco", 1);
    play::Player& player = kitchen.player;
    const Object& spoon = player.World("ingregame/spoon");
    player.CookUntil([&] { return spoon.IsActive(); });
    for (const float x : {-9.0F, 9.0F}) {
        player.hand.Drag(play::MiddleOf(spoon), {x, 2});
        // Presses inside the window on the side where the spoon left: for -9 that is (-3.5, 2.2).
        // It can be taken there only if it has come back within reach.
        player.hand.Press({std::copysign(3.5F, x), 2.2F});
        EXPECT_TRUE(spoon.Get<SpriteDrag>().isDragging()) << x;
        player.hand.Release();
    }
}

TEST(Hotdog, HasSoundLevels) {
    ExpectSoundLevels("hotdog", {{.member = "sausage", .family = "hotdog_sausage", .last = 5},
                                 {.member = "sauce", .family = "hotdog_sauce", .last = 6, .most = 2},
                                 {.member = "ingre", .family = "hotdog_ingre", .last = 8, .most = 4}});
}

TEST(Hotdog, EveryLevelCanBeWon) {
    ExpectPerfectLevels("hotdog", [](const std::string&) { return Pay{.coins = 40}; });
}

TEST(Hotdog, ForgivesMistakesAndMischief) { ExpectForgiving("hotdog"); }

TEST(Hotdog, AHitJustPastTheMarkDoesNotGoOnBurning) {
    Kitchen kitchen("hotdog", 1);
    const SpriteRenderer& burnt = PictureOf(kitchen.player.World("hotdog/sausage/burnt"));
    kitchen.CookUntilStep("frygame");
    // The first trace of burning marks the moment just after the best one. Saving must stop it
    // there: eight more seconds in the pan would otherwise show.
    ASSERT_TRUE(kitchen.run.AdvanceUntil([&] { return burnt.color.a > 0; }));
    kitchen.Save();
    kitchen.run.Advance(8);
    EXPECT_EQ(kitchen.data.starNum, 2);
    EXPECT_LT(burnt.color.a, 0.2F);
}

TEST(Hotdog, TheSauceListReturnsUntilThereAreEnoughSaucesInAnyOrder) {
    SauceKitchen kitchen("hotdog", kTwoSauces);
    // The same sauce twice counts as one, so the list returns after the second stroke too. A
    // different one then completes the pair, though it has the lower number.
    for (const auto& [sauce, returns] : {std::pair{2, true}, {2, true}, {1, false}}) {
        kitchen.player.TapItem(kitchen.sauces, sauce);
        kitchen.Stroke(0.2F);
        ASSERT_EQ(kitchen.player.Sees(kitchen.sauces), returns) << sauce;
    }
    kitchen.Save();
    EXPECT_EQ(kitchen.data.starNum, 2.5F);
}

TEST(Hotdog, ItsSaucesShareTwelveSecondsAndTheSoundEndsWithThem) {
    SauceKitchen kitchen("hotdog", kTwoSauces);
    play::Hand& hand = kitchen.player.hand;
    // Returns the seconds from the grab until the bottle is gone, counted in frames. The way to
    // the food is included, because the bottle runs down from the moment it is held.
    const auto squeezeUntilEmpty = [&](int sauce) {
        kitchen.player.TapItem(kitchen.sauces, sauce);
        EXPECT_FALSE(kitchen.bottle.Child("flow").IsActive());
        const int start = kitchen.player.Frames();
        kitchen.Grab();
        // Shifts the finger by what the ring still lacks, so it makes no difference where the
        // bottle was gripped.
        hand.MoveTo(hand.Position() + kOnFood - kitchen.bottle.Child("ring").Position(), 0.2F);
        hand.Wait(0.2F);
        // About 0.65 seconds after the grab, so even the second sauce, with one second left, is
        // still sounding here.
        EXPECT_THAT(kitchen.Loops(), ElementsAre("Sound/Effect/sauce"));
        hand.WaitUntil([&] { return !kitchen.bottle.IsActive(); });
        EXPECT_THAT(kitchen.Loops(), IsEmpty());
        hand.Release();
        return static_cast<float>(kitchen.player.Frames() - start) / 60;
    };

    // The first sauce may use eleven of the twelve seconds, which leaves one for the second.
    EXPECT_NEAR(squeezeUntilEmpty(1), 11, 0.2F);
    ASSERT_TRUE(kitchen.player.Sees(kitchen.sauces));
    EXPECT_NEAR(squeezeUntilEmpty(2), 1, 0.2F);
    EXPECT_FALSE(kitchen.player.Sees(kitchen.sauces));
}

}  // namespace
}  // namespace hall
