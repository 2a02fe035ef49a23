/*
 * Checks tweens, sequences, the TweenPlayer and the Animator by stepping a scene an exact number
 * of frames, 60 to the second, and comparing positions with values worked out by hand. Callbacks
 * made by Note add to the shared notes, which show the order and number of completions. Many
 * checks stop one frame before an end and then take the last step, so a change in timing or in the
 * default easing shows up here.
 */
#include "engine/motion/animator.h"
#include "engine/motion/tween_player.h"
#include "engine/render/sprite_renderer.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MotionTest : public testing::Test {
protected:
    // The text is captured by copy, as the callback runs long after this call. The action is tied
    // to owner, which outlasts the tweens under test.
    Action<> Note(const std::string& what) {
        return {&owner, [this, what] { notes.push_back(what); }};
    }

    // Declared first, as members are built in order and the objects below are created within this
    // run.
    TestRun run;
    Object& owner = Object::Create("owner");
    Object& cake = Object::Create("cake");
    std::vector<std::string> notes;
};

TEST_F(MotionTest, EasesOutAndCompletesOnTimeAlsoWhileHidden) {
    tween::MoveY(cake, 2, 0.5F).Then(Note("arrived"));
    tween::LocalMoveX(cake, 4, 0.5F).Eased(Ease::Linear);
    cake.Hide();
    run.Step(15);
    // Half the time has passed. The linear x is at half of 4, while the default easing slows
    // towards the end and has y at 1 - 0.5 * 0.5 = 0.75 of 2.
    EXPECT_THAT(cake.Position(), IsNear({2, 1.5F}));
    run.Step(14);
    EXPECT_TRUE(notes.empty());
    run.Step();
    EXPECT_THAT(notes, ElementsAre("arrived"));
    EXPECT_EQ(cake.Position(), (Vec2{4, 2}));
    run.Step(30);
    EXPECT_EQ(notes.size(), 1U);
}

TEST_F(MotionTest, LoopsStartOverOrSwingBack) {
    struct Case {
        bool yoyo;
        int loops;
        float inSecondLoop, atEnd;
    };
    for (auto [yoyo, loops, inSecondLoop, atEnd] : {Case{false, 2, 5, 20}, {true, 4, 15, 0}, {true, 3, 15, 20}}) {
        cake.SetLocalRotation(0);
        const Tween rock = tween::Rotate(cake, 20, 1).Eased(Ease::Linear).Loops(loops);
        if (yoyo) rock.Yoyo(loops);
        // 75 frames are a quarter into the second loop: 5 when it starts over, 15 when it swings
        // back from 20. An even number of swings ends at 0, an odd one at 20.
        run.Step(75);
        EXPECT_NEAR(cake.LocalRotation(), inSecondLoop, 0.01F);
        run.Step(loops * 60 - 75);
        EXPECT_EQ(cake.LocalRotation(), atEnd);
        EXPECT_FALSE(rock.IsAlive());
    }
}

TEST_F(MotionTest, ReadsItsStartAfterTheDelayAndKeepsItForARestart) {
    const Tween slide = tween::LocalMoveX(cake, 3, 1).Eased(Ease::Linear).Delayed(0.5F);
    run.Step(10);
    cake.SetPosition({1, 0});
    // The delay ends at frame 30, when the cake is already at 1. Thirty frames later it is halfway
    // from 1 to 3.
    run.Step(50);
    slide.Pause();
    run.Step(100);
    EXPECT_NEAR(cake.Position().x, 2, 0.001F);
    slide.Restart();
    // The restart waits out the delay again, so 15 of the 45 frames move it: 1 + 2 * 0.25 = 1.5.
    // Had it read its start anew, at 2, it would be at 2.25.
    run.Step(45);
    EXPECT_NEAR(cake.Position().x, 1.5F, 0.001F);
}

TEST_F(MotionTest, KilledOrOrphanedTweensNeverComplete) {
    Object& doomed = Object::Create("doomed");
    tween::Scale(cake, 2, 1).Then(Note("killed by target"));
    tween::Scale(doomed, 2, 1).Then(Note("lost its target"));
    tween::Wait(owner, 1).Then(&doomed, [this] { notes.push_back("lost its listener"); });
    tween::Wait(owner, 1).Then(Note("bystander"));
    run.Step(30);
    tween::Kill(cake);
    doomed.Destroy();
    run.Step(60);
    EXPECT_THAT(notes, ElementsAre("bystander"));
    // A killed tween leaves its target where it was, here at 0.75 of the way from 1 to 2.
    EXPECT_THAT(cake.LocalScale(), IsNear({1.75F, 1.75F}));
    EXPECT_TRUE(run.log.warnings.empty());
}

TEST_F(MotionTest, SequenceRunsItsStepsInTurn) {
    Sequence(owner).Wait(0.5F).Call(Note("go")).Append(tween::LocalMoveX(cake, 1, 0.5F)).Then(Note("done"));
    run.Step(29);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(cake.Position().x, 0);
    run.Step(31);
    EXPECT_THAT(notes, ElementsAre("go", "done"));
    EXPECT_EQ(cake.Position().x, 1);
}

TEST_F(MotionTest, EndlessSequenceKeepsItsPaceAndMayKillItself) {
    int count = 0;
    Tween counting;
    counting = Sequence(owner).Wait(0.02F).Call(&owner, [&] {
        if (++count == 130) counting.Kill();
    });
    counting.Loops();
    Sequence(owner).Call(&owner, [] {}).Loops();  // takes no time, and must not hang the frame
    run.Step(150);
    // 150 frames are 2.5 seconds, or 125 waits of 0.02. A wait lasts 1.2 frames, so the time left
    // over must carry into the next one; rounding up to two frames would give 75.
    EXPECT_EQ(count, 125);
    run.Step(60);
    EXPECT_EQ(count, 130);
}

TEST_F(MotionTest, TemplateTweenRidesOnOtherMovesAndRestsWhenPausedOrHidden) {
    Object& bottle = run.Build(R"({"position": [1, 1], "TweenPlayer": {"move": [0, 1], "grow": 2, "seconds": 1}})");
    run.Step(30);
    EXPECT_THAT(bottle.Position(), IsNear({1, 1.5F}));
    bottle.Get<TweenPlayer>().Pause();
    // Moved while paused, to show that the player adds its own offset instead of setting a
    // position. Neither the 20 paused nor the 20 hidden frames count, so the last 30 complete the
    // move.
    bottle.SetPosition({5, 1.5F});
    run.Step(20);
    bottle.Hide();
    bottle.Get<TweenPlayer>().Play();
    run.Step(20);
    bottle.Show();
    run.Step(30);
    EXPECT_THAT(bottle.Position(), IsNear({5, 2}));
    EXPECT_THAT(bottle.LocalScale(), IsNear({2, 2}));
    run.Step(60);
    EXPECT_THAT(bottle.Position(), IsNear({5, 1}));
}

TEST_F(MotionTest, AnimatorPlaysFadesAndPutsBackWhatAStateChanged) {
    Service<SpriteLookup>().find = [](const std::string& name) {
        return Sprite::FromTexture(std::make_shared<Texture>(Image(1, 1), name));
    };
    Object& face = run.Build(R"({"SpriteRenderer": {"sprite": "plain"}, "children": [{"name": "eyes"}],
        "Animator": {"state": "idle", "states": {
            "idle": {"tracks": [{"sprite": ["a", "b"]}, {"path": "eyes", "active": [true, false], "rotation": [10]}]},
            "happy": {"seconds": 2, "loop": false, "path": "eyes", "rotation": [30, 30, 50], "ease": "Linear"}}}})");
    Object& eyes = face.Child("eyes");
    // The pictures change every 30 frames. These steps look at frames 15, 45, 70 and 100, well
    // away from a change, and end at 110, where the eyes are switched off.
    for (const char* picture : {"a", "b", "a", "b"}) {
        run.Step(15);
        EXPECT_EQ(face.Get<SpriteRenderer>().sprite->name, picture);
        run.Step(picture[0] == 'a' ? 15 : 10);
    }
    EXPECT_FALSE(eyes.IsActive());

    face.Get<Animator>().CrossFade("happy", 1);
    // What only the old state had changed is put back at once, without waiting for the fade.
    EXPECT_TRUE(eyes.IsActive());
    EXPECT_EQ(face.Get<SpriteRenderer>().sprite->name, "plain");
    run.Step(30);
    // Halfway through the fade, between the 10 of idle and the 30 of happy.
    EXPECT_NEAR(eyes.LocalRotation(), 20, 0.01F);
    run.Step(200);
    EXPECT_EQ(eyes.LocalRotation(), 50);

    face.Get<Animator>().Play("cross");
    EXPECT_EQ(face.Get<Animator>().State(), "happy");
    EXPECT_THAT(run.log.warnings, ElementsAre(HasSubstr("cross")));
}

TEST_F(MotionTest, BrokenTracksAreReportedWithTheirTemplate) {
    // In turn: a key that is no track, a track without values, fewer times than values, a child
    // that doesn't exist, and a state that takes no time. Each must give exactly one warning.
    for (const char* state : {R"({"size": [1]})", R"({"scale": []})", R"({"scale": [1, 2], "times": [0]})",
                              R"({"path": "nowhere", "scale": [1]})", R"({"seconds": 0, "scale": [1]})"}) {
        run.log.warnings.clear();
        run.Build(Text(R"({"Animator": {"states": {"idle": )", state, "}}}"));
        EXPECT_THAT(run.log.warnings, ElementsAre(HasSubstr("Animator"))) << state;
    }
}

}  // namespace
}  // namespace hall
