/*
 * Checks that the language manager starts from the system language of the run created before it,
 * and which of its answers survive an unknown language or key.
 */
#include <gmock/gmock.h>

#include "framework/language/language_manager.h"
#include "harness/test_run.h"

namespace hall {
namespace {

TEST(LanguageManager, StartsInTheSystemsLanguageOrInEnglish) {
    // Name, font and voices fall back separately: Japanese becomes English altogether, German
    // keeps its name but uses the English font and voices, and Korean lacks only voices of its
    // own.
    for (auto [system, name, font, voices] :
         {std::tuple{"Japanese", "English", "Font/English", "English/"},
          {"German", "German", "Font/English", "English/"},
          {"Korean", "Korean", "Font/Korean", "English/"},
          {"ChineseTraditional", "ChineseTraditional", "Font/ChineseTraditional", "Chinese/"}}) {
        TestRun run({.language = system});
        const LanguageManager& languages = LanguageManager::instance();
        EXPECT_EQ(languages.GetLanguageName(), name);
        EXPECT_EQ(languages.GetFont(), font);
        EXPECT_EQ(languages.GetVoiceFolder(), voices);
    }
}

TEST(LanguageManager, AnUnknownLanguageChangesOnlyTheNameAndAnUnknownKeyIsAnErrorThatShowsTheKey) {
    TestRun run;
    LanguageManager& languages = LanguageManager::instance();
    languages.setLangeuage("Russian");
    // The name becomes Elvish, while texts and font stay with Russian, the last known language.
    languages.setLangeuage("Elvish");
    EXPECT_EQ(languages.GetLanguageName(), "Elvish");
    EXPECT_EQ(languages.GetTargetStr("Language"), "Русский");
    EXPECT_EQ(languages.GetFont(), "Font/Russian");
    EXPECT_EQ(languages.GetEnglishStr("Language"), "English");
    EXPECT_EQ(languages.GetTargetStr("Second breakfast"), "Second breakfast");
    EXPECT_THAT(run.log.warnings, testing::ElementsAre(testing::HasSubstr("has no text \"Second breakfast\"")));
}

}  // namespace
}  // namespace hall
