/*
 * Tests the pouring machine on a small scene of its own, with no game around it. Bar adds a word
 * to one string for each filled or spilled event, so a test sees which came and whether one came
 * twice. A pour has to be prepared and armed, which Ready does; holding the button then raises the
 * layer, and letting go or sliding off has its level judged.
 */
#include "games/frame/layer_pour.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "harness/test_run.h"

namespace hall {
namespace {

/// A machine whose button is in the middle of the screen, over a cup of two layers.
struct Bar {
    Bar() {
        machine.onFilled.Add(&machine, [this] { outcome += "filled"; });
        machine.onSpilled.Add(&machine, [this] { outcome += "spilled"; });
        machine.limits = {-1, 1};
        Ready(1, -2);
    }

    // Starts a pour for either layer. The target is a local height, so for layer 2 it counts from
    // layer 1.
    void Ready(int layer, float target) {
        machine.Prepare(layer, target, kWhite, mark);
        machine.Arm();
    }
    void Hold(float seconds) {
        run.Press(WorldToScreen({}));
        run.Advance(seconds);
    }
    void LetGo() { run.Release(WorldToScreen({})); }
    // Quiet takes both signs: no looping effect and no visible flow.
    bool IsQuiet() { return run.sounds.Looping("Sound/Effect/").empty() && !machine.Child("flow").IsActive(); }

    // Members are set up in this order, and each of the next three needs one before it: the scene
    // comes from the run, and the machine and mark from the scene.
    TestRun run;
    // Layer 2 is a child of layer 1 and rises with it. The mask's scale of 2 doubles local heights
    // on the screen.
    Object& root = run.Build(R"({"name": "bar", "children": [
        {"name": "mark", "active": false},
        {"name": "cup", "children": [{"name": "mask", "scale": 2, "children": [
            {"name": "1", "position": [0, -3], "SpriteRenderer": {}, "children": [{"name": "2", "SpriteRenderer": {}}]}]}]},
        {"name": "machine", "LayerPour": {"vessel": "/cup", "surface": 1, "pressedTurn": -30}, "children": [
            {"name": "open", "BoxCollider": {"size": 1}}, {"name": "flow", "active": false}]}]})");
    LayerPour& machine = root.Get<LayerPour>("machine");
    Object& mark = root.Child("mark");
    std::string outcome;
};

TEST(LayerPour, JudgesTheLevelAtWhichTheButtonIsLetGo) {
    // Around the target of -2 the band runs from -2.1, which counts, up to -1.9, which is already
    // a spill. Below it the machine stays armed and the mark stays visible.
    const std::pair<float, std::string> cases[] = {
        {-2.101F, ""}, {-2.1F, "filled"}, {-1.901F, "filled"}, {-1.9F, "spilled"}};
    for (const auto& [level, outcome] : cases) {
        SCOPED_TRACE(level);
        Bar bar;
        bar.Hold(0.2F);
        EXPECT_FALSE(bar.IsQuiet());
        // The level is set by hand so that the edge values don't depend on how fast the juice
        // flows.
        bar.machine.LayerAt(1).SetLocalPosition({0, level});
        bar.LetGo();
        EXPECT_EQ(bar.outcome, outcome);
        EXPECT_EQ(bar.machine.IsArmed(), outcome.empty());
        EXPECT_EQ(bar.mark.IsActive(), outcome.empty());
        EXPECT_TRUE(bar.IsQuiet());
    }
}

TEST(LayerPour, PoursOnFromWhereItStoppedAndIsJudgedWhenTheFingerSlidesOff) {
    Bar bar;
    const Vec2 beside = WorldToScreen({2, 0});
    bar.Hold(1);
    EXPECT_EQ(bar.machine.Child("open").LocalRotation(), -30);
    bar.LetGo();
    // One second lifts the layer from -3 to about -2.5, half a unit short of -2.
    EXPECT_NEAR(bar.machine.Shortfall(), 0.5F, 0.02F);
    EXPECT_EQ(bar.machine.Child("open").LocalRotation(), 0);

    bar.run.Press(beside);
    bar.run.Advance(1);
    // A finger that went down beside the button pours once it slides on, and sliding off again
    // counts as letting go.
    bar.run.Move(WorldToScreen({}));
    bar.run.Advance(1);
    EXPECT_EQ(bar.outcome, "");
    bar.run.Move(beside);
    bar.run.Advance(1);
    EXPECT_EQ(bar.outcome, "filled");
}

TEST(LayerPour, AHeldPourPassesItsBandAndSpillsOnceAtTheLimit) {
    Bar bar;
    // At half a unit a second, 3.9 seconds reach about -1.05, past the band but under the limit of
    // -1. The next 0.2 seconds cross it.
    bar.Hold(3.9F);
    EXPECT_EQ(bar.outcome, "");
    bar.run.Advance(0.2F);
    EXPECT_TRUE(bar.IsQuiet());

    // Counted after the spill, so holding on and letting go must add no buzz and no second event.
    const auto buzzes = bar.run.device.vibrations;
    bar.run.Advance(2);
    bar.LetGo();
    EXPECT_EQ(bar.outcome, "spilled");
    EXPECT_EQ(bar.run.device.vibrations, buzzes);
    bar.machine.Empty();
    EXPECT_EQ(bar.machine.LayerAt(1).LocalPosition().y, -3);
}

TEST(LayerPour, SpillsWhenAnyLayerIsAboveItsLimit) {
    for (auto [lower, spills] : {std::pair{-1.01F, false}, {-0.99F, true}}) {
        Bar bar;
        // Layer 1 keeps its limit of -1 while layer 2 is poured, so -0.99 spills although layer 2
        // has barely risen.
        bar.machine.LayerAt(1).SetLocalPosition({0, lower});
        bar.Ready(2, 0.5F);
        bar.Hold(0.1F);
        EXPECT_EQ(bar.outcome, spills ? "spilled" : "") << lower;
    }
}

TEST(LayerPour, TheMarkAllowsForALowerLayerThatWasOffItsTarget) {
    Bar bar;
    bar.machine.LayerAt(1).SetLocalPosition({0, -1.92F});
    bar.Ready(2, 0.5F);
    // The sum is -1.92 + 0.5 + 1 = -0.42, doubled to -0.84. On target, the lower layer would put
    // the mark at -1.
    EXPECT_NEAR(bar.mark.Position().y, 2 * (-1.92F + 0.5F + 1), 0.001F);
}

}  // namespace
}  // namespace hall
