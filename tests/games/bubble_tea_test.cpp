/*
 * Plays bubble tea levels in a Kitchen, where a simulated player cooks up to a chosen moment, a
 * test then interferes, and stars, coins, the current step, sounds or the pieces in the cup are
 * compared. The interference is an early save, a tap on a list that is still arriving, a repeated
 * topping, too much milk, or leaving things alone. Pieces are read from the live scene, so their
 * count holds only for the moment of the call.
 */
#include "framework/levels/food_data.h"
#include "games/frame/layer_pour.h"
#include "games/savoury/bubble_tea/bubble_tea_ui.h"
#include "support/kitchen.h"

namespace hall {
namespace {

using testing::IsEmpty;

// Level numbers, picked for how many toppings their orders ask for.
constexpr int kTwoToppings = 8;
constexpr int kFourToppings = 40;

const std::vector<Object*>& Pieces(const Kitchen& kitchen) { return kitchen.player.World("cup/allingre").Children(); }

/// Waits for the list, and taps its first item.
void TapFirst(Kitchen& kitchen, const ScrollView& list) {
    // The player works through the steps before the list by itself, so a test can name a list that
    // comes much later.
    kitchen.player.CookUntil([&] { return kitchen.player.Sees(list); });
    kitchen.player.TapItem(list, 1);
}

TEST(BubbleTea, HasSoundLevels) {
    ExpectSoundLevels("bubble", {{.member = "ingre", .family = "bubble_ingre", .last = 16, .most = 4},
                                 {.member = "sauce", .family = "bubble_sauce", .last = 4},
                                 {.member = "tea", .family = "bubble_tea", .last = 3},
                                 {.member = "decor", .family = "bubble_decor", .last = 3}});
}

TEST(BubbleTea, EveryLevelCanBeWon) {
    ExpectPerfectLevels("bubble", [](const std::string& level) {
        // An order with four toppings pays two coins less than the others, 36 against 38.
        return Pay{.coins = FoodData::Instance().GetbubbleInfo(level).ingre.size() == 4 ? 36 : 38};
    });
}

TEST(BubbleTea, ForgivesMistakesAndMischief) { ExpectForgiving("bubble"); }

TEST(BubbleTea, ASaveWhileTheMachineComesDownStartsNoPiecesLater) {
    Kitchen kitchen("bubble", 1);
    const auto& ui = kitchen.player.Ui<UI_bubblegame>();
    TapFirst(kitchen, *ui.ingreScroll);
    // Saved straight after the tap, before pieces fall. The ten seconds that follow would reveal a
    // pour or a sound still waiting to start.
    kitchen.Save();
    kitchen.run.Advance(10);
    EXPECT_THAT(Pieces(kitchen), IsEmpty());
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), IsEmpty());
    EXPECT_EQ(ui.currentStep, "choosesauce");
}

TEST(BubbleTea, ASyrupOrTeaTappedOnItsWayInPaysOnceAndTheListStaysAway) {
    Kitchen kitchen("bubble", 1);
    const auto& ui = kitchen.player.Ui<UI_bubblegame>();
    for (const auto& [step, list] : {std::pair{"choosesauce", ui.sauceScroll}, {"choosetea", ui.teaScroll}}) {
        kitchen.CookUntilStep(step);
        const int coins = kitchen.data.coinNum;
        // The step has begun but its list is not yet in view, which the assertion confirms; the
        // tap must land in that short time.
        kitchen.run.Advance(0.35F);
        ASSERT_FALSE(kitchen.player.Sees(*list));
        kitchen.run.Tap(list->GetItem(1).Self());
        kitchen.run.Advance(1);
        EXPECT_FALSE(list->Self().IsActive());
        // Five coins, once: the early tap is accepted, but the list's arrival must not offer a
        // second choice.
        EXPECT_EQ(kitchen.data.coinNum, coins + 5);
    }
}

TEST(BubbleTea, TheSameToppingTwiceLosesTheStarForTheSet) {
    Kitchen kitchen("bubble", kTwoToppings);
    const auto& ui = kitchen.player.Ui<UI_bubblegame>();
    TapFirst(kitchen, *ui.ingreScroll);
    // The order wants two different toppings. Repeating the first still uses up the second turn,
    // and the game goes on to the sauce.
    TapFirst(kitchen, *ui.ingreScroll);
    kitchen.CookUntilStep("choosesauce");
    EXPECT_EQ(kitchen.data.starNum, 1);
    EXPECT_EQ(kitchen.data.coinNum, 18);
}

TEST(BubbleTea, TooMuchMilkEmptiesTheCupAndTheTally) {
    Kitchen kitchen("bubble", 1);
    play::Player& player = kitchen.player;
    const auto& machine = player.World("ingregame/machine").Get<LayerPour>();
    // Both conditions are needed before grabbing: the third line shows how far the cup has got,
    // and the machine must be ready to pour.
    player.CookUntil([&] { return player.Sees("cup/line/3") && machine.IsArmed(); });
    player.hand.Grab(machine.Child("open"));
    // Held far longer than a good pour, so the cup runs over.
    player.hand.Wait(4);
    player.hand.Release();

    EXPECT_EQ(player.Ui<UI_bubblegame>().currentStep, "chooseingre");
    EXPECT_EQ(kitchen.data.starNum, 0);
    EXPECT_THAT(Pieces(kitchen), IsEmpty());
    EXPECT_FALSE(player.Sees("cup/line/3"));

    // Cooking on from the emptied cup ends with 3 stars and 38 coins, the full pay of such an
    // order, so the spoilt attempt neither costs nor adds anything.
    player.Cook();
    EXPECT_EQ(kitchen.data.starNum, 3);
    EXPECT_EQ(kitchen.data.coinNum, 38);
}

TEST(BubbleTea, TurnsLeftAloneEndByThemselvesAndTheFullestCupKeepsItsPieces) {
    Kitchen kitchen("bubble", kFourToppings);
    const auto& ui = kitchen.player.Ui<UI_bubblegame>();
    for (const Ref<ScrollView>& list :
         {ui.ingreScroll, ui.ingreScroll, ui.ingreScroll, ui.ingreScroll, ui.decorScroll}) {
        TapFirst(kitchen, *list);
        // Nothing is touched for nine seconds, so a turn has to end on its own before the next
        // list can appear.
        kitchen.run.Advance(9);
    }
    EXPECT_EQ(ui.currentStep, "choosestraw");
    EXPECT_GE(Pieces(kitchen).size(), 120U);
    const Rect hollow = Rect::Around(kitchen.player.World("cup").Position(), {2.8F, 3.5F});
    // With at least 120 pieces in the cup they press on one another; each one must still lie
    // within the hollow and not be squeezed out through a wall.
    for (const Object* piece : Pieces(kitchen)) EXPECT_TRUE(hollow.Contains(piece->Position()));
}

TEST(BubbleTea, ALongRainOfIceFloatsUnderTheRimWithoutPilingUp) {
    // Measured upwards from the cup's position. A cube's centre must stay below 1.76 - 0.26 = 1.5
    // for its top to be under the rim.
    constexpr float kRim = 1.76F;
    constexpr float kHalfCube = 0.26F;
    Kitchen kitchen("bubble", 1);
    TapFirst(kitchen, *kitchen.player.Ui<UI_bubblegame>().decorScroll);
    kitchen.run.Advance(10);
    // Makes sure enough ice fell; with an empty cup the loop below would pass without checking
    // anything.
    ASSERT_GE(Pieces(kitchen).size(), 20U);
    const float rim = kitchen.player.World("cup").Position().y + kRim;
    for (const Object* piece : Pieces(kitchen)) EXPECT_LT(piece->Position().y + kHalfCube, rim);
}

TEST(BubbleTea, TheIceFallsSilentWhenTheScreenIsLeft) {
    Kitchen kitchen("bubble", 1);
    TapFirst(kitchen, *kitchen.player.Ui<UI_bubblegame>().decorScroll);
    kitchen.run.Advance(1);
    // The pour must be sounding before the screen is left, or the silence afterwards would prove
    // nothing.
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), testing::ElementsAre(testing::HasSubstr("pourice")));
    kitchen.run.Enter("demandscene");
    EXPECT_THAT(kitchen.run.sounds.Looping("Sound/Effect/"), IsEmpty());
}

}  // namespace
}  // namespace hall
