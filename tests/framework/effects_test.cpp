/*
 * Shows each named particle effect in turn and compares screenshots with one taken just before, to
 * prove that it appears quickly and leaves nothing behind.
 */
#include "framework/popups/ui_manager.h"
#include "harness/test_run.h"
#include "support/pictures.h"

namespace hall {
namespace {

TEST(Effects, EachShowsAtOnceAndIsOverBeforeItIsRemoved) {
    TestRun run({.width = 384, .height = 512});
    run.StartServices();
    for (const char* name : {"BlinHeart", "BlinStar", "Btnstar", "Heart", "Sparkleyellow", "SparkleyellowFullScreen",
                             "boom", "boomstar", "heart"}) {
        const Image still = run.Screenshot();
        UIManager::Instance().ShowParticle3DByName({}, name);
        run.Advance(0.25F);
        EXPECT_GT(Difference(run.Screenshot(), still), 100) << name;
        run.Advance(1.7F);
        // This is 1.95 s after the start, and the picture must already match the still exactly.
        EXPECT_EQ(Difference(run.Screenshot(), still), 0) << name;
        run.Advance(0.1F);
    }
    EXPECT_THAT(run.log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace hall
