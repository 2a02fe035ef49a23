/*
 * Drives the popups of the UI manager on an empty screen and looks at the objects they put into
 * the scene. Objects are found by name, and simulated time is moved to just before and just after
 * the moment a popup should end. Openings of the rating prompt are noticed by the time it writes
 * to the settings.
 */
#include <gmock/gmock.h>

#include "engine/render/particle_system.h"
#include "engine/system/settings_store.h"
#include "engine/ui/canvas.h"
#include "framework/popups/ui_manager.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

using namespace testing;

class Popups : public Test {
protected:
    static Object* Named(const char* name) { return Service<Scene>().FindObject(name); }

    TestRun run{{.width = 450, .height = 1000}};
    Object& canvas = run.EnterEmpty("cake");
    UIManager& ui = UIManager::Instance();
};

TEST_F(Popups, TheBlockerCoversATallScreenForItsTime) {
    ui.ShowLockScreeenPage(nullptr, 2);
    EXPECT_FALSE(Named("Lock"));

    ui.ShowLockScreeenPage(&canvas, 2);
    run.Advance(1.9F);
    ASSERT_TRUE(Named("Lock"));
    // These points lie one unit inside opposite corners of the 450 by 1000 screen.
    for (const Vec2 corner : {Vec2{1, 1}, {449, 999}}) EXPECT_EQ(Service<Canvases>().HitAt(corner), Named("Lock"));
    run.Press({200, 500});
    EXPECT_FALSE(Service<Input>().Pressed());
    run.Advance(0.2F);
    EXPECT_FALSE(Named("Lock"));
}

TEST_F(Popups, CelebrationsTakeTurnsAndLastTwoSeconds) {
    const auto celebrate = [this](const char* expected) {
        ui.ShowParticle3D({1, 2});
        run.Advance(1.9F);
        ASSERT_TRUE(Named(expected)) << expected;
        EXPECT_THAT(Named(expected)->Position(), IsNear({1, 2}));
        run.Advance(0.2F);
        EXPECT_FALSE(Named(expected));
    };
    for (const char* name : {"BlinHeart", "BlinStar", "boomstar", "heart", "BlinHeart"}) celebrate(name);
    // Without this call BlinStar would follow BlinHeart; after it the next celebration is
    // boomstar.
    ui.ShowParticle3DByName({}, "boom");
    celebrate("boomstar");
}

TEST_F(Popups, EffectsCanBeTintedOrGivenAParentOrBeMissing) {
    ui.ShowParticle3DByName({}, "boom", Color::Bytes(255, 0, 0));
    EXPECT_EQ(Named("boom")->Get<ParticleSystem>().startColor, Color::Bytes(255, 0, 0));

    Object& cup = run.Build(R"({"position": [1, 1]})");
    ui.ShowParticle3D(&cup, {1, 0}, "Particle/Prefab/boomstar");
    ui.ShowParticle3D(&cup, {}, "Particle/Prefab/nothing");
    run.Advance(3);
    // The missing effect adds no child, and the other one is still there after 3 seconds, unlike a
    // celebration.
    ASSERT_THAT(cup.Children(), SizeIs(1));
    EXPECT_THAT(cup.Children()[0]->Position(), IsNear({2, 1}));
    EXPECT_EQ(ui.particleNum, 0);
}

TEST_F(Popups, TheRatingIsAskedForOnEveryFourthVisitButAtMostOnceADay) {
    // The prompt stores the time whenever it opens.
    const auto visitsUntilAsked = [this] {
        const std::string before = Settings().GetString("EvaluteTime");
        for (int visit = 1; visit <= 10; ++visit) {
            ui.isShowEvalute(&canvas);
            if (Settings().GetString("EvaluteTime") != before) return visit;
        }
        return 0;
    };
    Settings().SetString("EvaluteTime", "not a date");
    // A stored time that can't be read does not hold the prompt back.
    EXPECT_EQ(visitsUntilAsked(), 4);
    run.clock.Advance(23 * DateTime::kSecondsPerHour);
    EXPECT_EQ(visitsUntilAsked(), 0);
    run.clock.Advance(2 * DateTime::kSecondsPerHour);
    // 25 hours after the last prompt it takes four visits again: the ten refused ones gave no head
    // start.
    EXPECT_EQ(visitsUntilAsked(), 4);

    // Once this is set, even two days without a prompt bring none.
    Settings().SetInt("Evalute", 1);
    run.clock.Advance(2 * DateTime::kSecondsPerDay);
    EXPECT_EQ(visitsUntilAsked(), 0);
}

}  // namespace
}  // namespace hall
