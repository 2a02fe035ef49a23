/*
 * Turns gestures into queued pointer events and runs frames of the game between them. The frame
 * callback may throw to break a gesture off, so position_ and down_ are brought up to date before
 * a frame runs. Press and Step record where the finger is, Release lifts it there, and the longer
 * gestures are built from these.
 */
#include "play/hand.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "harness/test_run.h"

namespace hall::play {
namespace {

constexpr float kCatchUpSeconds = 0.25F;

/// However short, a gesture takes a frame.
int FramesFor(float seconds) { return std::max(1, FramesIn(seconds)); }

}  // namespace

Vec2 MiddleOf(const Object& object) {
    if (Collider* collider = object.TryGet<Collider>()) return collider->WorldShape().Bounds().Centre();
    return ScreenToWorld(ScreenPositionOf(object));
}

void Hand::Wait(float seconds) const {
    for (int left = FramesFor(seconds); left > 0; --left) frame_();
}

// The condition is checked before the first frame and once more after the last.
bool Hand::WaitUntil(const std::function<bool()>& condition, float limit) const {
    for (int left = FramesFor(limit); !condition(); --left) {
        if (left == 0) return false;
        frame_();
    }
    return true;
}

void Hand::Press(Vec2 point) {
    Release();
    position_ = point;
    down_ = true;
    Service<Input>().QueuePress(WorldToScreen(point), finger_);
    frame_();
    frame_();
}

void Hand::Grab(const Object& piece) { Press(MiddleOf(piece)); }

void Hand::Step(Vec2 point) {
    position_ = point;
    Service<Input>().QueueMove(WorldToScreen(point), finger_);
    frame_();
}

void Hand::MoveTo(Vec2 point, float seconds) {
    // Kept aside because Step overwrites position_. With 4 frames the steps lie at 1/4, 2/4, 3/4
    // and the point itself.
    const Vec2 from = position_;
    const int frames = FramesFor(seconds);
    for (int frame = 1; frame <= frames; ++frame) Step(Lerp(from, point, static_cast<float>(frame) / frames));
}

void Hand::Carry(const Object& piece, Vec2 to, float seconds) {
    // Keeps the grip: a finger at (2, 1) on a piece at (1, 1) goes to (5, 3) to bring the piece to
    // (4, 3).
    MoveTo(position_ + to - piece.Position(), seconds);
    Wait(kCatchUpSeconds);
}

void Hand::Release() {
    if (!std::exchange(down_, false)) return;
    Service<Input>().QueueRelease(WorldToScreen(position_), finger_);
    frame_();
}

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Hand::Tap(const Object& target) { Tap(MiddleOf(target)); }

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Wait(kCatchUpSeconds);
    Release();
}

void Hand::Follow(const std::function<Vec2(float)>& path, const std::function<bool()>& isDone, float limit) {
    // The path is first asked for the time of one frame, not for 0, and the finger is still down
    // at the end.
    for (int frame = 1; frame <= FramesFor(limit) && !isDone(); ++frame) Step(path(frame * kFrameSeconds));
}

}  // namespace hall::play
