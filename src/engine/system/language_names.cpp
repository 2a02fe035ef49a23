/*
 * Turns language and country codes into a name by exact, case-sensitive match. The country counts
 * only for Chinese: pt with BR is still "Portuguese".
 */
#include "engine/system/language_names.h"

#include <utility>

namespace hall {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"en", "English"}, {"de", "German"}, {"fr", "French"},  {"es", "Spanish"}, {"pt", "Portuguese"},
    {"it", "Italian"}, {"nl", "Dutch"},  {"ru", "Russian"}, {"ko", "Korean"},
};

}  // namespace

std::string LanguageNameOf(std::string_view languageCode, std::string_view countryCode) {
    // Not in the table, as one code has two names: HK gives "ChineseTraditional", CN or no country
    // "ChineseSimplified".
    if (languageCode == "zh") {
        const bool traditional = countryCode == "TW" || countryCode == "HK" || countryCode == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kNames) {
        if (code == languageCode) return std::string(name);
    }
    return "Unknown";
}

}  // namespace hall
