/*
 * Times the change from one screen to the next by the engine's clock. Leave requests the change
 * and notes the time one frame later, and SecondsUntilThere runs frames until the game scene is
 * there and returns the time since, so Leave must come first. Adverts are scripted, so a test
 * decides when an interstitial closes.
 */
#include "engine/core/time.h"
#include "framework/packaged_fixture.h"
#include "framework/progress/game_data.h"
#include "framework/resources/transition_scene.h"
#include "framework/timers/schedule_manager.h"
#include "support/scripted_adverts.h"

namespace hall {
namespace {

class LoadingScreen : public PackagedFixture {
protected:
    LoadingScreen() {
        run.Enter("start");
        run.Advance(5);  // for the adverts to load
    }

    void Leave(bool withAds) {
        Manager().ChangeScene("cake", true, withAds);
        run.Step();
        leftAt_ = Service<Time>().now;
    }
    double SecondsUntilThere() {
        EXPECT_TRUE(run.AdvanceUntil([] { return Service<Scene>().Name() == kGameScene; }));
        return Service<Time>().now - leftAt_;
    }

    ScriptedAdverts& adverts = ScriptedAdverts::Install();

private:
    double leftAt_ = 0;
};

TEST_F(LoadingScreen, StaysThreeSecondsAndCancelsTheOldScreensTimers) {
    bool fired = false;
    // Due after 2 seconds, within the 3 of the loading screen, so it would fire if the change did
    // not cancel it.
    ScheduleManager::Schedule({&Manager(), [&] { fired = true; }}, 2);
    Leave(false);
    EXPECT_NEAR(SecondsUntilThere(), 3, kFrameSeconds / 2);
    EXPECT_FALSE(fired);
    EXPECT_THAT(adverts.calls, testing::Not(testing::Contains("show interstitial")));
}

TEST_F(LoadingScreen, StandsStillUnderAnInterstitial) {
    Leave(true);
    ASSERT_TRUE(run.AdvanceUntil([] { return !TheOne<TransitionScene>().canJump; }, 1));
    run.Advance(10);
    adverts.CloseInterstitial();
    // The 10 seconds under the advert are added to the usual 3.
    EXPECT_NEAR(SecondsUntilThere(), 13, 0.05);
}

TEST_F(LoadingScreen, ShowsTheActOfTheCurrentFoodAndNoOther) {
    std::vector<std::string> foods = GameData::Instance().allGame;
    foods.emplace_back("soup");
    for (const std::string& food : foods) {
        GameData::Instance().gameType = food;
        Leave(false);
        run.Step();
        // Stays soup if no act is active, which is what the made-up food expects. For a real food
        // the first active act replaces it, and a second one would then fail the check in the
        // loop.
        std::string shown = "soup";
        for (const Object* act : TheOne<TransitionScene>().Child("animation").Children()) {
            if (!act->IsActive()) continue;
            EXPECT_EQ(std::exchange(shown, act->name), "soup");
        }
        EXPECT_EQ(shown, food);
        SecondsUntilThere();
    }
    EXPECT_THAT(run.log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace hall
