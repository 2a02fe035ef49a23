#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pack/files.h"

namespace hall::pack {
namespace {

// A text that one language lacks has no fallback, and would only show on a device set to that language.
TEST(LanguageTable, EveryLanguageHasEveryEnglishKey) {
    const Path file = Path(TASTEHALL_DATA_DIR) / "Resources/Language/UI_Language.json";
    const nlohmann::json languages = nlohmann::json::parse(ReadFile(file)).at("Language").at(0);
    EXPECT_EQ(languages.size(), 11U);
    for (const auto& [language, texts] : languages.items()) {
        for (const auto& [key, english] : languages.at("English").at(0).items()) {
            EXPECT_NE(texts.at(0).value(key, ""), "") << language << " lacks " << key;
        }
    }
}

}  // namespace
}  // namespace hall::pack
