/*
 * Plays the burger level by level, and tries its stacking step in detail: how a sauce is graded by
 * where it lands, what is ignored while something is falling, and what a wrong, missed or skipped
 * item earns. Most of these tests start from Stacking, which cooks up to that step and knows the
 * stars and coins held by then. The sauce is chosen first and the ingredients after it, both from
 * the same column of choices.
 */
#include "engine/ui/ui_rect.h"
#include "games/savoury/burger/burger_ui.h"
#include "games/savoury/burger/burger_world.h"
#include "kit/pictures.h"
#include "support/kitchen.h"

namespace hall {
namespace {

/// A burger with its patty fried, of an order for sauce 9 and ingredients 2 and 3.
/// Sauce 8 and ingredient 1 are open too.
struct Stacking : Kitchen {
    // What frying the patty has earned by the time the constructor returns. Expectations are
    // written as additions to these two.
    static constexpr float kStarsSoFar = 1.5F;
    static constexpr int kCoinsSoFar = 25;

    Stacking() : Kitchen("burger", 5) { CookUntilStep("chooseingre"); }

    // Choices share one numbering: ingredients run from 1 to 7 and sauces from 8 to 11.
    Object& Choice(int number) const { return player.World(Text("ingregame/choose/", number, "/ingre")); }
    const ItemList& Placed() const { return player.World(".").Get<burgergameC>().GetAllChooseIngre(); }
    const std::string& Step() const { return player.Ui<UI_burgergame>().currentStep; }

    // Drops the choice at the given x and returns at once, while it is still on its way. Tests
    // that interrupt a placement use this; the others use Place, which also waits for the landing.
    void LetGo(int choice, float x = 0) { player.hand.Drag(play::MiddleOf(Choice(choice)), {x, 1}); }
    void Place(int choice, float x = 0) {
        LetGo(choice, x);
        run.Advance(1.5F);
    }
    void SkipSauce() {
        // Saving with no sauce placed moves on to the ingredients; the pause lets the column
        // change over before the next drag.
        Save();
        run.Advance(0.6F);
    }
};

TEST(Burger, HasSoundLevels) {
    ExpectSoundLevels("burger", {{.member = "meat", .family = "burger_meat", .last = 5},
                                 {.member = "ingre", .family = "burger_ingre", .last = 7, .most = 5},
                                 {.member = "sauce", .family = "burger_ingre", .first = 8, .last = 11}});
}

TEST(Burger, EveryLevelCanBeWon) {
    ExpectPerfectLevels("burger", [](const std::string&) { return Pay{.coins = 50}; });
}

TEST(Burger, ForgivesMistakesAndMischief) { ExpectForgiving("burger"); }

TEST(Burger, TheSauceIsGradedByItsAim) {
    struct Case {
        int sauce;
        float x;
        std::string picture;
        float stars;
        int coins;
    };
    // The aim is graded by distance from the middle. Sauce 9 at 0.17 gives picture 4, 1.5 + 1 =
    // 2.5 stars and 25 + 20 = 45 coins; at -0.23 it already drops to picture 3 and half the pay.
    // Sauce 8 was not ordered, so even a close aim earns nothing.
    for (const Case& each : {Case{9, 0.17F, "burger_ingre9_4", 1, 20}, Case{9, -0.23F, "burger_ingre9_3", 0.5F, 10},
                             Case{9, 0.5F, "burger_ingre9_2", 0.5F, 10}, Case{9, -1.3F, "burger_ingre9_1", 0.5F, 10},
                             Case{8, -0.1F, "burger_ingre8_4", 0, 0}}) {
        SCOPED_TRACE(each.picture);
        Stacking kitchen;
        kitchen.Place(each.sauce, each.x);

        const Object& splat = kitchen.player.World("ingregame/burger/1");
        ASSERT_TRUE(PictureOf(splat).sprite);
        EXPECT_EQ(PictureOf(splat).sprite->name, each.picture);
        // The splat is mirrored exactly when it lands right of the middle.
        EXPECT_EQ(splat.LocalScale().x<0, each.x> 0);
        EXPECT_EQ(kitchen.data.starNum, Stacking::kStarsSoFar + each.stars);
        EXPECT_EQ(kitchen.data.coinNum, Stacking::kCoinsSoFar + each.coins);
    }
}

TEST(Burger, SaveAndOtherChoicesWaitWhileSomethingIsBeingPlaced) {
    Stacking kitchen;
    kitchen.LetGo(9);
    kitchen.player.hand.Tap(kitchen.Choice(8));
    kitchen.Save();
    // Still false, so the save was ignored while the sauce was falling. The single star added
    // later shows that the tap on sauce 8 did not count either.
    EXPECT_FALSE(kitchen.player.Ui<UI_burgergame>().ischooseIngre);
    kitchen.run.Advance(1.5F);
    EXPECT_EQ(kitchen.data.starNum, Stacking::kStarsSoFar + 1);

    kitchen.LetGo(2);
    kitchen.player.hand.Tap(kitchen.Choice(1));
    kitchen.run.Advance(0.5F);
    // The 2 has been given less time than Place allows, yet the 3 is accepted; only the tap on 1
    // and the early save are lost.
    kitchen.LetGo(3);
    kitchen.Save();
    kitchen.run.Advance(0.5F);
    EXPECT_EQ(kitchen.Step(), "chooseingre");
    EXPECT_THAT(kitchen.Placed(), testing::ElementsAre("2", "3"));

    kitchen.Save();
    // The save counts now that nothing is falling: the right stack adds half a star to the 2.5
    // held after the sauce.
    EXPECT_EQ(kitchen.data.starNum, 3);
}

TEST(Burger, TheReactionSitsOnNoCardOfTheColumn) {
    constexpr float kGap = 0.15F;
    // A window taller than wide, one wider than tall and a very narrow one, as the layout differs
    // with the shape.
    for (const auto& [width, height] : {std::pair{768, 1024}, {1200, 900}, {540, 1200}}) {
        SCOPED_TRACE(Text(width, "x", height));
        Kitchen kitchen("burger", 40, {.width = width, .height = height});
        kitchen.CookUntilStep("chooseingre");
        kitchen.run.Advance(2);
        Object& bubble = kitchen.player.Ui<UI_burgergame>().commonfacial->Self().Child("person/facial");
        // The frying's reaction has come and gone, and left the bubble at its full size.
        ASSERT_FALSE(bubble.IsActive());
        const Rect reaction = RectOf(bubble).WorldArea();
        // The card must reach under the bubble sideways, or a vertical gap would mean nothing. The
        // gap runs from the card's top to the bubble's lower edge.
        const auto expectClear = [&](int choice) {
            const Rect card =
                PictureOf(kitchen.player.World(Text("ingregame/choose/", choice, "/ingre/tile"))).WorldBounds();
            ASSERT_LT(card.x, reaction.Max().x) << choice << " lies under the bubble";
            EXPECT_GE(reaction.y - card.Max().y, kGap) << choice;
        };
        expectClear(8);
        kitchen.Save();
        kitchen.run.Advance(1);
        expectClear(1);
    }
}

TEST(Burger, AnIngredientThatIsOnlyPressedOrMissesTheStackReturnsToTheColumn) {
    Stacking kitchen;
    kitchen.SkipSauce();
    kitchen.player.hand.Tap(kitchen.Choice(1));
    // Two steps are enough for a choice that was pressed but not dragged to be back in its place.
    kitchen.run.Step(2);
    EXPECT_TRUE(kitchen.Choice(1).IsActive());

    // Dropped at x = 3, beside the stack: the choice returns, the dragged picture goes and nothing
    // is recorded.
    kitchen.Place(2, 3);
    EXPECT_TRUE(kitchen.Choice(2).IsActive());
    EXPECT_FALSE(kitchen.player.Sees("ingrespritedrag"));
    EXPECT_THAT(kitchen.Placed(), testing::IsEmpty());
}

TEST(Burger, ASkippedSauceAndAWrongIngredientEarnNothing) {
    Stacking kitchen;
    kitchen.SkipSauce();
    kitchen.Place(1);
    kitchen.Place(2);
    // The order has two ingredients, so two placed pieces end the choosing, even though one of
    // them is wrong.
    EXPECT_LT(kitchen.Choice(3).Position().x, -5) << "the column leaves once the count is reached";
    kitchen.Save();
    EXPECT_EQ(kitchen.Step(), "choosedecorate");
    // Ingredient 2 was ordered, but beside the wrong 1 it pays nothing: the stack is judged as a
    // whole.
    EXPECT_EQ(kitchen.data.coinNum, Stacking::kCoinsSoFar);
}

TEST(Burger, NothingIsTakenFromTheColumnAsItLeavesAClosedBurger) {
    Stacking kitchen;
    kitchen.SkipSauce();
    // Saving an empty stack closes the burger. The drag that follows catches the column on its way
    // out and must not add to it.
    kitchen.Save();
    kitchen.Place(1);
    EXPECT_THAT(kitchen.Placed(), testing::IsEmpty());
}

}  // namespace
}  // namespace hall
