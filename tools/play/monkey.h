#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"
#include "play/hand.h"

namespace hall::play {

/// A three-year-old at the player's elbow: random taps and drags, second fingers, tools flung off the screen, lost
/// focus, early Saves, retries. It tires of each step after a while, so that a sound game always gets finished.
class Monkey {
public:
    /// `hand` is the player's own, and `finger` its pointer.
    Monkey(Hand& hand, PointerId finger, Random& random) : hand_(hand), finger_(finger), random_(random) {}

    /// After how many frames it will break off the next move.
    int Patience();
    /// Called between moves, when the finger may still be down. Often does nothing.
    void Misbehave();

private:
    /// The pranks left for the step that is being played; none outside a kitchen.
    int* Appetite();
    void PlayPrank();
    Vec2 Somewhere();
    Vec2 SomethingToTouch();

    void Scribble();
    void Fling();
    void TapTwoThings();
    void UseSecondFinger();
    void LoseFocus();
    void TapHudButton(std::string_view path);

    Hand& hand_;
    PointerId finger_;
    Random& random_;
    std::map<std::string, int> appetites_;
    int walkOutsLeft_ = 1;
};

}  // namespace hall::play
