// What all twelve games share, shown on the cupcake.

#include "engine/system/settings_store.h"
#include "engine/ui/ui_text.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "games/dessert/cupcake/cupcake_ui.h"
#include "games/frame/drag_copy.h"
#include "support/kitchen.h"

namespace hall {
namespace {

int ShownItems(const ScrollView& list) {
    int shown = 0;
    for (int item = 1; item <= list.itemCount; ++item) shown += list.GetItem(item).Self().IsActive();
    return shown;
}

/// The HUD's retry button builds the screen anew, as a later visit would.
UI_cupcake& VisitAgain(Kitchen& kitchen) {
    // The five steps let the new screen come up before its UI is looked up. References taken
    // before the tap belong to the earlier screen, so callers go on with the returned one.
    kitchen.player.TapButton("RefreshBtn");
    kitchen.run.Step(5);
    return kitchen.player.Ui<UI_cupcake>();
}

// Cooks the earlier steps properly until the topping list can be seen. The list is found before
// the cooking starts and stays the same object, since no retry happens in between.
ScrollView& ReachToppers(Kitchen& kitchen) {
    ScrollView& toppers = *kitchen.player.Ui<UI_cupcake>().decorateScroll;
    kitchen.player.CookUntil([&] { return kitchen.player.Sees(toppers); });
    return toppers;
}

TEST(Frame, AListShowsAsManyItemsAsAnyOrderHasAskedFor) {
    Kitchen kitchen("cake", 2);
    kitchen.run.Step(5);
    EXPECT_EQ(ShownItems(*kitchen.player.Ui<UI_cupcake>().cakecupScroll), 2);

    // Level 1 follows level 2 in the same kitchen. The cup list keeps the 2 items it reached,
    // while the flavour list shows 1, so one list's count doesn't raise another's.
    kitchen.data.currentlevel = 1;
    const UI_cupcake& ui = VisitAgain(kitchen);
    EXPECT_EQ(ShownItems(*ui.cakecupScroll), 2);
    EXPECT_EQ(ShownItems(*ui.flavorScroll), 1);
}

TEST(Frame, CoinsBuyAnItemForGoodAndAnAdvertOpensOneForTheVisit) {
    Kitchen kitchen("cake", 1);
    const ScrollView& toppers = ReachToppers(kitchen);
    EXPECT_EQ(toppers.GetItem(3).Self().Get<UiText>("lock/txt").text, "900");

    // With 799 coins added the tap buys nothing. One more coin is enough and the balance ends at
    // 0, so the price may be met exactly and is taken in full.
    kitchen.data.ChangeGoldNum(799);
    kitchen.player.TapItem(toppers, 2);
    EXPECT_TRUE(toppers.GetItem(2).isLocked);
    kitchen.data.ChangeGoldNum(1);
    kitchen.player.TapItem(toppers, 2);
    EXPECT_FALSE(toppers.GetItem(2).isLocked);
    EXPECT_EQ(kitchen.data.GetGoldNum(), 0);
    EXPECT_EQ(Settings().GetInt("Cake_decorateLock_2"), 1);

    kitchen.player.TapItem(toppers, 7);
    kitchen.player.SitThroughAdvert();
    EXPECT_FALSE(toppers.GetItem(7).isLocked);

    // A new screen reads its locks afresh: item 2 was written to the settings when it was bought,
    // while the advert's item 7 was open only on the screen before.
    const ScrollView& later = *VisitAgain(kitchen).decorateScroll;
    EXPECT_FALSE(later.GetItem(2).isLocked);
    EXPECT_TRUE(later.GetItem(7).isLocked);
}

TEST(Frame, ARewardThatNamesNoItemIsIgnored) {
    Kitchen kitchen("cake", 1);
    kitchen.run.Step(5);
    ScrollView& toppers = *kitchen.player.Ui<UI_cupcake>().decorateScroll;
    // Covers no name, numbers outside the list, a negative one, plain text and a number with a
    // letter behind it. "4x" must not be read as 4, which is why item 4 is the one checked below.
    for (const char* name : {"", "0", "9", "-4", "ADCar", "4x"}) UnlockReward(toppers, name);
    // The reward arrives although no item was tapped for an advert, so there is nothing for it to
    // open.
    PluginManagerAD::Instance()->OnRewardRewarded("CakeRewardAD");
    EXPECT_TRUE(toppers.GetItem(4).isLocked);
    // Shows that the refusals above came from the names, not from an item that can't be opened
    // this way.
    UnlockReward(toppers, "4");
    EXPECT_FALSE(toppers.GetItem(4).isLocked);
    EXPECT_THAT(kitchen.run.log.warnings, testing::IsEmpty());
}

TEST(Frame, ADragCopyThatIsLetGoAtOnceHidesAgain) {
    Kitchen kitchen("cake", 1);
    play::Player& player = kitchen.player;
    const ScrollView& cups = *player.Ui<UI_cupcake>().cakecupScroll;
    ASSERT_TRUE(player.hand.WaitUntil([&] { return player.Sees(cups); }));

    const Vec2 cup = ScreenPositionOf(cups.GetItem(1).Self());
    kitchen.run.Press(cup);
    // The move is only queued, so the test asks for no step between it and the release.
    Service<Input>().QueueMove(cup + Vec2{0, 30});
    kitchen.run.Release(cup + Vec2{0, 30});
    kitchen.run.Step(2);
    // The chosen number proves that a drag did begin. Without it, the check below would also pass
    // if the press had been missed.
    EXPECT_EQ(player.World("spriteDrag").Get<DragCopy>().chooseNum, 1);
    EXPECT_FALSE(player.Sees("spriteDrag"));
}

TEST(Frame, AnItemOfAShortListCanBePulledOutSideways) {
    Kitchen kitchen("cake", 1);
    play::Player& player = kitchen.player;
    const UI_cupcake& ui = player.Ui<UI_cupcake>();
    ASSERT_TRUE(player.hand.WaitUntil([&] { return player.Sees(*ui.cakecupScroll); }));

    player.hand.Grab(ui.cakecupScroll->GetItem(1).Self());
    // A nudge of one unit sideways comes first, so the drag opens in a level direction before it
    // heads for the cake.
    player.hand.MoveTo(player.hand.Position() + Vec2{1, 0});
    player.hand.MoveTo(player.World("targetCake").Position());
    player.hand.Release();
    EXPECT_EQ(ui.currentStep, "flavorgame");
}

TEST(Frame, AChoiceMadeTogetherWithRetryIsNotPaidInTheNewAttempt) {
    Kitchen kitchen("cake", 1);
    const ScrollView& flavors = *kitchen.player.Ui<UI_cupcake>().flavorScroll;
    kitchen.player.CookUntil([&] { return kitchen.player.Sees(flavors); });

    const Vec2 taps[] = {ScreenPositionOf(kitchen.run.UiRoot().Child("CommonUI/RefreshBtn")),
                         ScreenPositionOf(flavors.GetItem(1).Self())};
    // Both presses are queued before either release and before the next step, so finger 0 on retry
    // and finger 1 on the flavour act together.
    for (const PointerId finger : {0, 1}) Service<Input>().QueuePress(taps[finger], finger);
    for (const PointerId finger : {0, 1}) Service<Input>().QueueRelease(taps[finger], finger);
    kitchen.run.Step(5);
    EXPECT_EQ(kitchen.player.Ui<UI_cupcake>().currentStep, "chooseCake");
    EXPECT_EQ(kitchen.data.coinNum, 0);
}

TEST(Frame, ASecondTryReplacesTheFirstOnlyWhenItIsServed) {
    Kitchen kitchen("cake", 1);
    // Stands for a player who already has 1 star from a first try at this level.
    kitchen.data.issecond = true;
    kitchen.data.starNum = 1;
    kitchen.CookUntilStep("choosedecorate");
    // The steps cooked so far must leave the old result alone. Serving then sets 3 stars rather
    // than adding to the old one, which would give 4.
    EXPECT_EQ(kitchen.data.starNum, 1);
    kitchen.player.Cook();
    EXPECT_EQ(kitchen.data.starNum, 3);
    EXPECT_EQ(kitchen.data.coinNum, 60);
}

}  // namespace
}  // namespace hall
