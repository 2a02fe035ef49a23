#pragma once

#include <functional>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace hall::play {

/// The automatic player's finger. Positions are in the world, and every gesture lets the game run while it lasts.
class Hand {
public:
    /// `frame` runs one frame of the game.
    Hand(PointerId finger, std::function<void()> frame) : finger_(finger), frame_(std::move(frame)) {}

    void Wait(float seconds) const;
    /// False when the condition still doesn't hold after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, float limit = 15) const;

    void Press(Vec2 point);
    /// Presses the middle of the object's collider, or else its position.
    void Grab(const Object& piece);
    /// Slides the finger that is down.
    void MoveTo(Vec2 point, float seconds = 0.4F);
    /// Slides it so far that a piece which follows it comes to this place, and waits for the piece to catch up.
    void Carry(const Object& piece, Vec2 to, float seconds = 0.5F);
    /// Lifts the finger, if it is down.
    void Release();

    void Tap(Vec2 point);
    void Tap(const Object& target);
    /// Press, slide, a short rest, release.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5F);

    /// Moves the finger that is down along a path, given as a point for each moment, until `isDone` or for `limit`.
    void Follow(const std::function<Vec2(float seconds)>& path, const std::function<bool()>& isDone, float limit = 15);

    bool IsDown() const { return down_; }
    Vec2 Position() const { return position_; }

private:
    void Step(Vec2 point);

    PointerId finger_;
    std::function<void()> frame_;
    Vec2 position_;
    bool down_ = false;
};

/// Where a child would touch it: the middle of its collider or of its rectangle, or else its position.
Vec2 MiddleOf(const Object& object);

}  // namespace hall::play
