/*
 * Checks the hand that shows the player what to do, and the vibration that repeats until something
 * ends it. Every test starts on an empty screen and moves time by exact amounts, looking just
 * before and just after a tip should end. How often a tip has been shown is read from the
 * settings, under the tip's name.
 */
#include <gmock/gmock.h>

#include "engine/system/settings_store.h"
#include "framework/guidance/tipmanager.h"
#include "framework/guidance/vibration_manager.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

class Guidance : public testing::Test {
protected:
    Guidance() { run.EnterEmpty("cake"); }
    static Object* Hand() { return Service<Scene>().FindObject("tip"); }

    TestRun run;
    Tipmanager& tips = Tipmanager::Instance();
    VibrationManager& vibration = VibrationManager::Instance();
};

TEST_F(Guidance, TheHandTapsOnATipsFirstThreeOccasions) {
    for (int i = 0; i < 3; ++i) {
        tips.ShowClickTip("cakecupTip", {1, 2});
        run.Advance(0.75F);
        ASSERT_TRUE(Hand());
        EXPECT_THAT(Hand()->Position(), IsNear({1, 2.5F}, 0.02F));
        run.Advance(0.3F);
        EXPECT_FALSE(Hand());
    }
    tips.ShowClickTip("cakecupTip", {1, 2});
    // The fourth occasion shows nothing and is not counted either, so the stored number stays at
    // 3.
    EXPECT_FALSE(Hand());
    EXPECT_EQ(Settings().GetInt("cakecupTip"), 3);
}

TEST_F(Guidance, ASecondTipTakesOverTheHandForItsOwnFullTime) {
    tips.ShowClickTip("first", {});
    const Ref<Object> hand = Hand();
    run.Advance(0.5F);
    tips.ShowMoveTip("second", {-2, 0}, {2, 1});
    EXPECT_THAT(hand->Position(), IsNear({-2, 0}));
    // The move ends between 1.45 and 1.55 s. Had the first tip's time of about a second still
    // counted, the hand would have gone 0.5 s into the move.
    run.Advance(1.45F);
    ASSERT_EQ(hand, Hand());
    EXPECT_THAT(hand->Position(), IsNear({2, 1}, 0.05F));
    run.Advance(0.1F);
    EXPECT_FALSE(hand);
}

TEST_F(Guidance, ATouchHidesTheHandAndTheNextTipShowsIt) {
    tips.ShowClickTip("first", {});
    const Ref<Object> hand = Hand();
    run.Tap(Vec2{10, 10});
    // The lookup by name no longer finds the hidden hand, while the Ref still holds it: the object
    // lives on and the next tip reuses it.
    EXPECT_FALSE(Hand()) << "hidden";
    ASSERT_TRUE(hand) << "but still moving";

    tips.ShowMoveTip("second", {-2, 0}, {2, 1});
    run.Advance(1.4F);
    EXPECT_EQ(Hand(), hand.Get());
    EXPECT_EQ(Settings().GetInt("second"), 1);
}

TEST_F(Guidance, AVibrationRepeatsFromEachBeginningUntilStopped) {
    for (const int total : {3, 6}) {
        vibration.BeginVibration();
        run.Advance(1.4F);
        // The second beginning replaces the first. Were both running, the total would pass 6.
        EXPECT_EQ(run.device.vibrations, total);
    }
    vibration.StopVibration();
    vibration.isShake = false;
    vibration.BeginVibration();
    vibration.PlaySingleVibration();
    run.Advance(2);
    EXPECT_EQ(run.device.vibrations, 6);
}

struct Grater : Component {
    RepeatingVibration buzzing{this};
};

TEST_F(Guidance, AVibrationEndsWithTheScreenOrItsOwner) {
    const auto buzzesInASecond = [this] {
        run.device.vibrations = 0;
        run.Advance(1.1F);
        return run.device.vibrations;
    };
    vibration.BeginVibration();
    run.EnterEmpty("cake");
    EXPECT_EQ(buzzesInASecond(), 0);

    auto& grater = Object::Create("grater").Add<Grater>();
    grater.buzzing.Start();
    EXPECT_EQ(buzzesInASecond(), 2);
    // Hiding the object is enough to end the vibration; the component need not be destroyed.
    grater.Self().Hide();
    EXPECT_EQ(buzzesInASecond(), 0);
}

}  // namespace
}  // namespace hall
