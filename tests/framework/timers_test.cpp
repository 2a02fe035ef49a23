/*
 * Runs actions through the static ScheduleManager while a TestRun moves the clock, and compares
 * the moments at which a Bell rang. The cases cover repeating, cancelling, a change of scene and
 * the loss of an action's owner.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "framework/timers/schedule_manager.h"
#include "harness/test_run.h"

namespace hall {
namespace {

using namespace testing;

// Notes the game time of each ring, so one list shows both how often and when an action ran.
struct Bell : Tracked {
    void Ring() { rings.push_back(static_cast<float>(Service<Time>().now)); }
    std::vector<float> rings;
};

// Compares pairwise and so also demands equal length: an extra or a missing ring fails. The
// tolerance allows for actions that run on a frame, slightly off the exact second.
auto At(const std::vector<float>& seconds) { return Pointwise(FloatNear(0.02F), seconds); }

TEST(ScheduleManager, ALoopRunsUntilAnEqualActionStopsIt) {
    TestRun run;
    Bell bell;
    ScheduleManager::Schedule({&bell, &Bell::Ring}, 0.5F, true, 1);
    ScheduleManager::UnSchedule({&bell, &Bell::Ring});  // Too early to count.
    run.Advance(1.7F);
    // This action is a new value equal to the scheduled one, which is enough to find it. Rings
    // came at 0.5 and 0.5 + 1 = 1.5; the one due at 2.5 must not.
    ScheduleManager::UnSchedule({&bell, &Bell::Ring});
    run.Advance(3);
    EXPECT_THAT(bell.rings, At({0.5F, 1.5F}));
}

TEST(ScheduleManager, CancellingAllSparesWhatIsScheduledLater) {
    TestRun run;
    Bell bell;
    ScheduleManager::Schedule({&bell, &Bell::Ring}, 2);
    ScheduleManager::Schedule({&bell, &Bell::Ring}, 0.5F, true, 1);
    run.Advance(1);
    ScheduleManager::UnScheduleAll();
    ScheduleManager::Schedule({&bell, &Bell::Ring}, 2);
    // Scheduling an equal action twice keeps both, so two rings are due at 1 + 2 = 3. The
    // cancelled timers would have rung at 1.5 and 2.
    ScheduleManager::Schedule({&bell, &Bell::Ring}, 2);
    run.Advance(4);
    EXPECT_THAT(bell.rings, At({0.5F, 3, 3}));
}

TEST(ScheduleManager, OutlastsASceneButNotTheActionsOwner) {
    TestRun run;
    run.StartServices();
    Bell bell;
    ScheduleManager::Schedule({&bell, &Bell::Ring}, 1);
    ScheduleManager::Schedule({&Object::Create("doomed"), [&bell] { bell.Ring(); }}, 1, true);
    // An empty action on a loop must run out its time without a warning.
    ScheduleManager::Schedule({}, 1, true);
    // The scene change takes the doomed object with it, so its loop adds nothing, while the bell's
    // own timer still rings once.
    run.EnterEmpty("cake");
    run.Advance(3);
    EXPECT_EQ(bell.rings.size(), 1);
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

}  // namespace
}  // namespace hall
