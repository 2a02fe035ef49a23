#pragma once

#include "pack/cache.h"

namespace hall::pack {

struct PackSettings {
    Path content;
    /// Gets the folders "data", for the game, and "sheets", for people.
    Path output;
    /// Where the system keeps its TrueType fonts.
    Path fonts;
    std::string indexKey;
};

/// Turns the content folder into packaged data, making only what has changed. Returns what is wrong with the content,
/// a line for each fault.
std::vector<std::string> Pack(const PackSettings& settings, const Cache& cache);

}  // namespace hall::pack
