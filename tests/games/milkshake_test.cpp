/*
 * Plays the milkshake game from the milk to the piped cream and checks amounts, looks, stars and
 * coins. Milk and fruit are both measured by a moving marker, and StopMarkerAt picks the amount by
 * saving when the marker comes near a given x. The tests use 40, 112 and 190 for too little, right
 * and too much. Others save at awkward moments, repeat an ingredient or pipe beside the glass.
 */
#include "engine/ui/ui_rect.h"
#include "framework/levels/food_data.h"
#include "games/dessert/milkshake/milkshake_ui.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

/// Taps Save when the marker is near this anchored x.
void StopMarkerAt(Kitchen& kitchen, float x) {
    const AmountMeter& meter = *kitchen.player.Ui<UI_milkgame>().meter;
    // The marker moves in steps and may never be exactly at x, so 3 units either way will do. A
    // chosen x must therefore lie further than that from a zone's edge: 112 stops between 109 and
    // 115, well inside 90 to 135.
    ASSERT_TRUE(kitchen.player.hand.WaitUntil(
        [&] { return meter.Self().IsActive() && std::abs(RectOf(meter.Child("fill")).AnchoredPosition().x - x) < 3; }));
    kitchen.Save();
}

TEST(AmountMeter, TheRightZoneIncludesItsStartButNotItsEnd) {
    EXPECT_EQ(AmountMeter::AmountAt(89.9F), Amount::TooLittle);
    EXPECT_EQ(AmountMeter::AmountAt(90), Amount::Right);
    EXPECT_EQ(AmountMeter::AmountAt(134.9F), Amount::Right);
    EXPECT_EQ(AmountMeter::AmountAt(135), Amount::TooMuch);
}

TEST(Milkshake, HasSoundLevels) {
    ExpectSoundLevels("milk", {{.member = "ingre", .family = "milk_ingre", .last = 6, .most = 3},
                               {.member = "cream", .family = "milk_cream", .last = 6},
                               {.member = "decor", .family = "milk_decor", .last = 10, .most = 7}});
}

TEST(Milkshake, EveryLevelCanBeWon) {
    // Three ingredients get 10 / 3 = 3 whole coins each, 9 in all, so such a level pays one coin
    // less than 55.
    ExpectPerfectLevels("milk", [](const std::string& level) {
        // Ten coins don't divide among three ingredients.
        return Pay{.coins = FoodData::Instance().GetmilkInfo(level).ingre.size() == 3 ? 54 : 55};
    });
}

TEST(Milkshake, ForgivesMistakesAndMischief) { ExpectForgiving("milk"); }

TEST(Milkshake, SaveDoesNothingWhileTheOrderIsBeingShown) {
    Kitchen kitchen("milk", 1);
    const auto& ui = kitchen.player.Ui<UI_milkgame>();
    // Early enough that the order is still on show, although the Save button is already there to
    // be tapped. A tap that counted would move the game on from its first step.
    kitchen.run.Advance(0.2F);
    ASSERT_TRUE(ui.SaveButton().IsActive());
    kitchen.player.hand.Tap(ui.SaveButton());
    EXPECT_EQ(ui.currentStep, "milkgame");
}

TEST(Milkshake, TheMarkerDecidesHowMuchMilkAndFruitGoIntoTheGlass) {
    struct Case {
        float x;
        float milkY;
        size_t pieces;
        float stars;
    };
    // The same stop is used for the milk and for the first of two ingredients. Too little gives 3
    // pieces, right 6 and too much 9, and only the right amounts earn the 1.25 stars.
    for (const auto [x, milkY, pieces, stars] : {Case{40, -1.5F, 3, 0}, {112, -1.2F, 6, 1.25F}, {190, -1, 9, 0}}) {
        SCOPED_TRACE(x);
        Kitchen kitchen("milk", 6);
        play::Player& player = kitchen.player;
        const auto& ui = player.Ui<UI_milkgame>();
        StopMarkerAt(kitchen, x);
        // The meter serves twice, so an ingredient has to be chosen before the second stop;
        // otherwise that stop could not measure fruit.
        player.CookUntil([&] { return !ui.chooseingre.empty(); });
        ASSERT_EQ(ui.demandInfo.ingre.size(), 2U);
        StopMarkerAt(kitchen, x);
        kitchen.run.Advance(4);

        EXPECT_FLOAT_EQ(player.World("milk/mask/fill").LocalPosition().y, milkY);
        EXPECT_EQ(kitchen.data.starNum, stars);
        EXPECT_EQ(player.World("milk/ingre").Children().size(), pieces);
        // However many pieces there are, they must come to rest inside the glass.
        for (const Object* piece : player.World("milk/ingre").Children()) {
            EXPECT_LT(std::abs(piece->LocalPosition().x), 1);
            EXPECT_LT(std::abs(piece->LocalPosition().y), 1);
        }
    }
}

TEST(Milkshake, AnIngredientChosenTwicePaysOnlyOnce) {
    Kitchen kitchen("milk", 6);
    play::Player& player = kitchen.player;
    const auto& ui = player.Ui<UI_milkgame>();
    ASSERT_EQ(ui.demandInfo.ingre.size(), 2U);
    const int first = ItemNumber(ui.demandInfo.ingre.front());
    StopMarkerAt(kitchen, 112);
    // The second turn repeats the first ingredient with a right amount. It uses up the order's
    // second place, so the game moves on to mixing, but stars stay at the 1.25 of one ingredient.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(player.hand.WaitUntil([&] { return player.Sees(*ui.ingreScroll); }));
        player.TapItem(*ui.ingreScroll, first);
        StopMarkerAt(kitchen, 112);
    }
    ASSERT_TRUE(player.hand.WaitUntil([&] { return ui.currentStep == "mixgame"; }));
    EXPECT_FLOAT_EQ(kitchen.data.starNum, 1.25F);
    EXPECT_EQ(kitchen.data.coinNum, 20);
}

TEST(Milkshake, ABlenderStoppedOnItsWayDownNeverStarts) {
    Kitchen kitchen("milk", 1);
    kitchen.CookUntilStep("mixgame");
    // Saves as the mixing step begins, before the blender has reached the glass.
    kitchen.Save();
    // Counted after the save, so a buzz from the tap itself isn't taken for the blender's.
    const auto buzzes = kitchen.run.device.vibrations;
    kitchen.run.Advance(3);

    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::IsEmpty());
    EXPECT_EQ(kitchen.run.device.vibrations, buzzes);
    // The step still ends with a finished drink: the pieces are gone and the milk has its mixed
    // colour, though no blending was heard or felt.
    EXPECT_THAT(kitchen.player.World("milk/ingre").Children(), testing::IsEmpty());
    EXPECT_EQ(PictureOf(kitchen.player.World("milk/mask/fill")).color, Color::Bytes(238, 142, 155));
}

TEST(Milkshake, PipingAddsUpOverDragsAndLandsOnlyOnTheDrink) {
    Kitchen kitchen("milk", 1);
    play::Player& player = kitchen.player;
    Object& bag = player.World("creamgame/cream");
    // Held by reference, so its size follows the blobs as they land.
    const auto& blobs = player.World("milk/ingre").Children();
    player.CookUntil([&] { return bag.IsActive(); });

    player.hand.Grab(bag);
    player.hand.Carry(bag, {-2.5F, 2});
    // Blobs may land while the bag is carried across, so the count starts once it is beside the
    // glass. Two more seconds of piping there must add none.
    const size_t onTheWay = blobs.size();
    player.hand.Wait(2);
    player.hand.Release();
    player.hand.Wait(5);
    EXPECT_EQ(blobs.size(), onTheWay);
    EXPECT_FALSE(player.CanSave());

    player.hand.Grab(bag);
    // The second drag ends over the drink and completes the piping.
    player.hand.Carry(bag, {0, 2});
    player.hand.Wait(2.5F);
    EXPECT_TRUE(player.CanSave());
    // Later blobs settle on earlier ones, so the last lies more than 0.3 above the first.
    EXPECT_GT(blobs.back()->Position().y, blobs.front()->Position().y + 0.3F);
    // The bag has not been let go, so the sound must stop because the piping is complete.
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::IsEmpty());
}

}  // namespace
}  // namespace hall
