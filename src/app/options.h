#pragma once

#include <optional>
#include <string>

#include "framework/platform/stand_in/offline_adverts.h"

namespace hall {

/// What the command line can set.
struct Options {
    /// Of the window; 0 for as large as fits the desktop.
    int width = 0;
    int height = 0;
    /// Empty for the user's own.
    std::string dataFolder;
    AdvertChoice adverts = AdvertChoice::Rewarded;
    /// In place of the build's.
    std::optional<std::string> moreGamesServer;
    bool verbose = false;
};

/// Gives an exit status when the game is not to start, having printed the help or what was wrong.
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options);

}  // namespace hall
