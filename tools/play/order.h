#pragma once

#include <string>
#include <vector>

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
};

struct Outcome {
    bool finished = false;
    /// The order's counters at the final save.
    float stars = 0;
    int coins = 0;
    int frames = 0;
    /// What the game logged, why the player gave up, and the loops that still played afterwards.
    std::vector<std::string> warnings;

    bool IsClean() const { return finished && warnings.empty(); }
};

/// Stores what opens the food's truck at that level. For a run that has not been launched yet.
void PrepareTruck(const std::string& food, int level);

/// Plays from the splash to the next customer.
Outcome Play(const Order& order);

const char* NameOf(Style style);
/// One line of JSON.
std::string Report(const Order& order, const Outcome& outcome);

}  // namespace hall::play
