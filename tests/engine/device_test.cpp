/*
 * Checks which language name a locale's codes give, and which links OpenLink hands to the device.
 */
#include <gmock/gmock.h>

#include "engine/system/language_names.h"
#include "harness/test_run.h"

namespace hall {
namespace {

TEST(Device, NamesLocales) {
    EXPECT_EQ(LanguageNameOf("pt", "BR"), "Portuguese");
    EXPECT_EQ(LanguageNameOf("zh", ""), "ChineseSimplified");
    EXPECT_EQ(LanguageNameOf("zh", "HK"), "ChineseTraditional");
    EXPECT_EQ(LanguageNameOf("ja", "JP"), "Unknown");
}

TEST(Device, OpensOnlyWebAndStoreLinks) {
    TestRun run;
    for (const char* url : {"https://example.com/?a=1;b", "file:///bin/sh", "/bin/sh", "--help"}) OpenLink(url);
    EXPECT_THAT(run.device.links, testing::ElementsAre("https://example.com/?a=1;b"));
    // One warning for each of the three links that were held back.
    EXPECT_EQ(run.log.warnings.size(), 3);
}

}  // namespace
}  // namespace hall
