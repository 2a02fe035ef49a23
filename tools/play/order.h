#pragma once

#include <string>
#include <vector>

#include "play/frame_comparison.h"
#include "play/player.h"

namespace hall::play {

/// One order to play, in a fresh game of its own.
struct Order {
    std::string food;
    int level = 1;
    Style style = Style::Perfect;
    TestOptions options;
    /// Where screenshots go; none are taken without it.
    std::string shotsFolder;
    /// Every this many drawn frames, the frame is compared with the same one drawn whole; none are with 0.
    int compareEvery = 0;
};

struct Outcome {
    bool finished = false;
    /// The order's counters at the final save.
    float stars = 0;
    int coins = 0;
    int frames = 0;
    /// What the game logged, why the player gave up, and the loops that still played afterwards.
    std::vector<std::string> warnings;
    FrameTally comparison;

    /// A frame drawn in parts that differs from the whole one in two touching pixels is as bad as a warning.
    bool IsClean() const { return finished && warnings.empty() && comparison.touching == 0; }
};

/// Stores what opens the food's truck at that level. For a run that has not been launched yet.
void PrepareTruck(const std::string& food, int level);

/// Plays from the splash to the next customer.
Outcome Play(const Order& order);

const char* NameOf(Style style);
/// One line of JSON.
std::string Report(const Order& order, const Outcome& outcome);

}  // namespace hall::play
