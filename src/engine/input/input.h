#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/services.h"

namespace hall {

/// Tells fingers apart, and the mouse from all of them.
using PointerId = int64_t;
constexpr PointerId kMousePointer = -1;

/// A finger, or the mouse's first button, from the frame of its press to the frame of its release.
struct Pointer {
    PointerId id = kMousePointer;
    /// Pixels from the bottom left of the game's picture.
    Vec2 position;
    /// It went down in this frame. Never set together with `released`.
    bool pressed = false;
    /// It went up in this frame.
    bool released = false;
    /// The release was forced by a loss of focus, so it must not count as a tap.
    bool cancelled = false;
};

/// Mouse, touch and focus as they stand in this frame. Events wait in a queue, so that none is lost: a click that
/// arrives whole between two frames is a press in one frame and a release in the next.
class Input {
public:
    void QueuePress(Vec2 position, PointerId id = kMousePointer);
    void QueueMove(Vec2 position, PointerId id = kMousePointer);
    void QueueRelease(Vec2 position, PointerId id = kMousePointer);
    void QueueFocus(bool focused);

    /// Takes this frame's share of the queue. The run calls it once a frame.
    void Step();

    // "The pointer" is the mouse's first button or the primary touch: the one that went down while no other led.

    /// The pointer went down in this frame.
    bool Pressed() const { return leader_.pressed; }
    /// True in the frame of the press, false in the frame of the release.
    bool Held() const { return leading_; }
    /// The pointer went up in this frame.
    bool Released() const { return leader_.released; }
    /// Where the pointer is, or was last.
    Vec2 Position() const { return leader_.position; }

    /// Fingers on the screen, those lifted in this frame included. The mouse is not one.
    int TouchCount() const;
    /// Every pointer that is down or was released in this frame, oldest first.
    const std::vector<Pointer>& Pointers() const { return pointers_; }

    /// For as long as `owner` lives, no new press becomes "the pointer": only the canvas hears of it.
    void ReserveForCanvas(Tracked& owner) { reservedBy_.emplace_back(owner); }

    /// A loss of focus releases every pointer.
    bool HasFocus() const { return focused_; }

private:
    enum class Kind { Press, Move, Release, FocusGained, FocusLost };
    struct Queued {
        Kind kind;
        PointerId id = kMousePointer;
        Vec2 position;
    };

    Pointer* Find(PointerId id);
    bool MustWait(const Queued& event);
    void Apply(const Queued& event);
    void Release(Pointer& pointer);
    void SetFocus(bool focused);

    bool focusChanged_ = false;
    std::deque<Queued> queue_;
    std::vector<Pointer> pointers_;
    Pointer leader_;
    std::vector<Ref<Tracked>> reservedBy_;
    bool leading_ = false;
    bool focused_ = true;
};

}  // namespace hall
