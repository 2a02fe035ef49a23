/*
 * Checks that the advert and more-games options are read from the command line and that bad values
 * are refused.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace hall {
namespace {

TEST(Options, ChooseTheAdvertsAndTheMoreGamesServer) {
    Options options;
    const char* good[] = {"tastehall", "--adverts", "none", "--more-games-server", "http://localhost:8000/"};
    EXPECT_FALSE(ParseOptions(std::size(good), good, options));
    EXPECT_EQ(options.adverts, AdvertChoice::None);
    // The trailing slash is dropped.
    EXPECT_EQ(options.moreGamesServer, "http://localhost:8000");

    for (const char* bad : {"--adverts=some", "--more-games-server=file:///etc"}) {
        const char* line[] = {"tastehall", bad};
        // No result counts as 0 here, so a bad value must yield an exit code other than zero.
        EXPECT_NE(ParseOptions(std::size(line), line, options).value_or(0), 0) << bad;
    }
}

}  // namespace
}  // namespace hall
