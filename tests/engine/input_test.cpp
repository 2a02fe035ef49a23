/*
 * Checks how queued presses, moves, releases and changes of focus show up frame by frame. What is
 * queued waits for the next run.Step, after which Input describes that one frame, and Frames
 * writes several of them down as a string. The last test starts from SDL's own events and checks
 * which ones count and where they land.
 */
#include <SDL.h>

#include "engine/input/sdl_input.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

/// What the next frames see: P for a press, H for held and R for a release, each with the pointer's x.
std::string Frames(TestRun& run, int count) {
    const Input& input = Service<Input>();
    std::string seen;
    for (int i = 0; i < count; ++i) {
        run.Step();
        seen += Text(input.Pressed() ? "P" : "", input.Held() ? "H" : "", input.Released() ? "R" : "",
                     static_cast<int>(input.Position().x), ' ');
    }
    return seen;
}

TEST(Input, ClicksBetweenFramesAreSeenOneByOneAndWhereTheyHappened) {
    TestRun run;
    Input& input = Service<Input>();
    input.QueuePress({1, 0});
    input.QueueMove({2, 0});
    input.QueueRelease({3, 0});
    input.QueueMove({4, 0});
    input.QueuePress({5, 0});
    // A press and a release never share a frame, or the click would be lost. The moves to 2 and 4
    // are overtaken by the release at 3 and the press at 5, and the fourth frame only holds.
    EXPECT_EQ(Frames(run, 4), "PH1 R3 PH5 H5 ");
}

TEST(Input, TheFirstFingerLeads) {
    TestRun run;
    Input& input = Service<Input>();
    run.Press({1, 0}, 7);
    input.QueuePress({2, 0}, 8);
    EXPECT_EQ(Frames(run, 1), "H1 ");
    input.QueueRelease({3, 0}, 7);
    input.QueueRelease({4, 0}, 8);
    EXPECT_EQ(Frames(run, 1), "R3 ");
    // Released fingers still count in the frame that reports their release, and are gone in the
    // next.
    EXPECT_EQ(input.TouchCount(), 2);
    run.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, LosingTheFocusLetsGoAndTellsTheScene) {
    struct Watcher : Component {
        void OnFocus(bool focused) override { heard.push_back(focused); }
        std::vector<bool> heard;
    };
    TestRun run;
    auto& watcher = Object::Create("watcher").Add<Watcher>();
    run.Press({1, 0});
    Service<Input>().QueueFocus(false);
    Service<Input>().QueueFocus(true);
    Service<Input>().QueueRelease({1, 0});
    // Losing the focus makes the release, so the real one that follows must not show up as a
    // second R.
    EXPECT_EQ(Frames(run, 3), "R1 1 1 ");
    EXPECT_THAT(watcher.heard, testing::ElementsAre(false, true));
}

TEST(Input, WindowEventsLandInThePictureBetweenItsBars) {
    TestRun run({.width = 1000, .height = 800});
    Input& input = Service<Input>();
    const auto send = [&](SDL_Event event) {
        QueueSdlEvent(event, input);
        run.Step();
    };
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    // SDL also reports touches as a mouse, which would count each finger twice.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    EXPECT_FALSE(input.Held());
    // The picture has a bar of 200 on its left and y runs upwards: 210 - 200 = 10 and 800 - 100 =
    // 700.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 210, .y = 100}});
    EXPECT_THAT(input.Position(), IsNear({10, 700}));
    // Fingers come as fractions of the window: 0.5 * 1000 - 200 = 300 and 800 - 0.75 * 800 = 200.
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 3, .x = 0.5F, .y = 0.75F}});
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_THAT(input.Pointers().back().position, IsNear({300, 200}));
}

}  // namespace
}  // namespace hall
