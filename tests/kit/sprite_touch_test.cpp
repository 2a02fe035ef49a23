/*
 * Plays taps, drags and physics steps through a TestRun and compares what the touch, trigger and
 * anchor components report. The touch and trigger tests build their objects from JSON, attach
 * listeners that append to one string, and compare that string at the end, so the order and the
 * number of the events are checked together. Input goes in as screen points, while the objects are
 * laid out in world units.
 */
#include "kit/touch/sprite_touch.h"

#include "engine/input/input.h"
#include "harness/test_run.h"
#include "kit/touch/sprite_layer_input_manager.h"
#include "kit/touch/trigger_event.h"
#include "support/matchers.h"

namespace hall {
namespace {

Vec2 At(float x) { return WorldToScreen({x, 0}); }

TEST(SpriteTouch, TapsAreQuickAndStayOnTheUncoveredPiece) {
    // The box reaches from -1 to 1. The lid covers 0.65 to 0.95 of it, and the picture on the
    // canvas covers about -0.95 to -0.65, so presses at 0.8 and -0.8 must not reach the piece
    // underneath.
    struct Case {
        float pressX, releaseX;
        int frames;
        const char* events;
        bool leavesGame = false;
    };
    // A click needs fewer than 30 frames and a release on the piece. At 30 frames even the up is
    // missing, whereas a release elsewhere still gives the up.
    for (const Case& c : {Case{0, 0, 29, "down click up"},
                          {0, 0, 30, "down"},
                          {0, 3, 5, "down up"},
                          {3, 0, 5, ""},
                          {0.8F, 0.8F, 5, ""},
                          {-0.8F, -0.8F, 5, ""},
                          {0, 0, 5, "down up", true}}) {
        TestRun run;
        auto& touch =
            run.Build(R"({"BoxCollider": {"size": 2}, "SpriteTouch": {"layerMask": "all"}})").Get<SpriteTouch>();
        run.Build(R"({"name": "lid", "position": [0.8, 0], "BoxCollider": {"size": 0.3}})");
        run.Build(R"({"Canvas": {}, "children": [{"position": [-80, 0], "UiRect": {"size": 30}, "UiImage": {}}]})");
        std::string events;
        touch.onDown.Add(&touch, [&] { events += "down"; });
        touch.onClick.Add(&touch, [&] { events += " click"; });
        touch.onUp.Add(&touch, [&] { events += " up"; });
        run.Step();
        run.Press(At(c.pressX));
        run.Step(c.frames - 1);
        // Losing the focus before the release ends the touch with an up but without a click.
        if (c.leavesGame) Service<Input>().QueueFocus(false);
        run.Release(At(c.releaseX));
        EXPECT_EQ(events, c.events) << c.pressX << " to " << c.releaseX << " in " << c.frames;
    }
}

class TouchEar : public Component {
public:
    static void Describe(Schema<TouchEar>& schema) {
        // The letter is a template argument, so each message gets a handler function of its own
        // from one body.
        schema.Handler("OnDown", &TouchEar::Hear<'d'>).Handler("OnMove", &TouchEar::Hear<'m'>);
        schema.Handler("OnClick", &TouchEar::Hear<'c'>).Handler("OnClickNone", &TouchEar::Hear<'n'>);
        schema.Handler("OnUp", &TouchEar::Hear<'u'>);
    }

    // Empties the record as well, so the next expectation sees only what came after this call.
    std::string Take() { return std::exchange(heard_, ""); }

private:
    template <char kLetter>
    void Hear(const SpriteLayerInputManager::TouchEvent&) {
        heard_ += kLetter;
    }

    std::string heard_;
};

TEST(SpriteLayerInputManager, TellsThePressedThePointedAtOrTheReceiver) {
    TestRun run;
    auto& manager = run.Build(R"({"SpriteLayerInputManager": {}})").Get<SpriteLayerInputManager>();
    auto& cup = run.Build(R"({"BoxCollider": {"size": 1}})").Add<TouchEar>();
    auto& pan = run.Build(R"({"position": [2, 0], "BoxCollider": {"size": 1}})").Add<TouchEar>();
    run.Tap(At(0));
    EXPECT_EQ(cup.Take(), "dmmcu");

    run.Press(At(0));
    run.Move(At(2));
    run.Release(At(2));
    // The pressed object keeps hearing the moves and the release, while the one under the finger
    // gets just the move and the up. Neither gets a click, as press and release fell on different
    // objects.
    EXPECT_EQ(cup.Take(), "dmmu");
    EXPECT_EQ(pan.Take(), "mu");

    manager.messageReceiver = pan.Self();
    run.Tap(At(-3));
    run.Tap(At(0));
    // The receiver hears everything in place of the objects touched. The tap at -3 meets no
    // collider, which gives "mmnu" without a down, and the tap on the cup adds "dmmcu".
    EXPECT_EQ(pan.Take(), "mmnudmmcu");
    EXPECT_EQ(cup.Take(), "");
}

TEST(TriggerEvent, RelaysEnterStayAndExit) {
    TestRun run;
    auto& relay =
        run.Build(R"({"BoxCollider": {"size": 1, "isTrigger": true}, "TriggerEvent": {}})").Get<TriggerEvent>();
    Object& cup = run.Build(R"({"name": "cup", "BoxCollider": {"size": 1, "offset": [0.5, 0.5]}})");
    std::string events;
    relay.onTriggerEnter2D.Add(&relay, [&](TriggerEvent&, Collider& other) { events += other.Self().name; });
    relay.onTriggerStay2D.Add(&relay, [&](TriggerEvent&, Collider&) { events += " stays"; });
    relay.onTriggerExit2D.Add(&relay, [&](TriggerEvent&, Collider&) { events += " leaves"; });
    run.Step(2);
    cup.SetPosition({5, 0});
    run.Step(2);
    // The boxes overlap from 0 to 0.5 on both axes until the cup moves away. Enter and exit come
    // once, however many steps pass.
    EXPECT_EQ(events, "cup stays stays leaves");
}

TEST(ScreenFitting, FitsTheCameraAndPinsToCorners) {
    TestRun run({.width = 400, .height = 800});
    run.Build(R"({"Camera": {"main": true}, "Native2dCamera2DSetting": {"designWidth": 600, "designHeight": 900}})");
    Object& once = run.Build(R"({"Native2dAnchor": {"position": "TOP_LEFT"}})");
    Object& always = run.Build(R"({"Native2dAnchor": {"position": "RIGHT", "updateAlways": true}})");
    run.Step();
    run.Resize(600, 800);
    run.Step();
    // The design width of 6 units on a 400 by 800 window makes the view 12 high, so the corner is
    // at -3, 6. After the resize the height is still 12 and half the width is 6 * 600 / 800 = 4.5,
    // which only the anchor that updates follows.
    EXPECT_THAT(once.Position(), IsNear({-3, 6}));
    EXPECT_THAT(always.Position(), IsNear({4.5F, 0}));
}

}  // namespace
}  // namespace hall
