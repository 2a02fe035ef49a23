#pragma once

#include <string>

#include "engine/core/services.h"

namespace hall {

/// What a publisher decides. The defaults come from cmake/settings.cmake; the command line or a test may change them
/// before the first frame.
struct BuildSettings {
    BuildSettings();
    static BuildSettings& Instance() { return Service<BuildSettings>(); }

    bool childMode;         ///< The parental gate guards every way out of the game.
    std::string projectID;  ///< This game's id in the remote advert switch.
    std::string appID;      ///< This game's application id in the app store.

    // Addresses are a scheme and a host, without a closing slash.
    std::string publisherSite;
    std::string appStore;
    std::string moreGamesServer;  ///< Empty: there is none, and no request is made.
};

}  // namespace hall
