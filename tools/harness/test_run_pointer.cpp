/*
 * Turns gestures into queued pointer events and steps the game after each, so that no two fall
 * into the same frame. The longer gestures are made of the three single events.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "harness/test_run.h"

namespace hall {
namespace {

// A third of a second at 60 frames a second.
constexpr int kRestFrames = 20;

}  // namespace

Vec2 ScreenPositionOf(const Object& object) {
    const UiRect* rect = object.TryGet<UiRect>();
    return WorldToScreen(rect ? rect->WorldArea().Centre() : object.Position());
}

void TestRun::Press(Vec2 position, PointerId id) {
    Service<Input>().QueuePress(position, id);
    Step();
}

void TestRun::Move(Vec2 position, PointerId id) {
    Service<Input>().QueueMove(position, id);
    Step();
}

void TestRun::Release(Vec2 position, PointerId id) {
    Service<Input>().QueueRelease(position, id);
    Step();
}

void TestRun::Tap(Vec2 position) {
    Press(position);
    Step();
    Release(position);
}

void TestRun::Slide(Vec2 from, Vec2 to, float seconds, PointerId id) {
    // Half a second makes 30 moves, the last exactly at `to`; a time of zero still makes that one.
    const float frames = std::max(1.0F, std::round(seconds / kFrameSeconds));
    for (float frame = 1; frame < frames; ++frame) Move(Lerp(from, to, frame / frames), id);
    Move(to, id);
}

void TestRun::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Step();
    Slide(from, to, seconds);
    Step(kRestFrames);
    Release(to);
}

}  // namespace hall
