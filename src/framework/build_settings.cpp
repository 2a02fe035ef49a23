/*
 * Fills every setting from a TASTEHALL_ macro, which the build has to define for this to compile.
 */
#include "framework/build_settings.h"

namespace hall {

BuildSettings::BuildSettings()
    : childMode(TASTEHALL_CHILD_MODE),
      projectID(TASTEHALL_PROJECT_ID),
      appID(TASTEHALL_APP_ID),
      publisherSite(TASTEHALL_PUBLISHER_SITE),
      appStore(TASTEHALL_APP_STORE),
      moreGamesServer(TASTEHALL_MORE_GAMES_SERVER) {}

}  // namespace hall
