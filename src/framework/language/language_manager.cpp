/*
 * Reads the table of all languages once, when the manager is built, and keeps the current
 * language's part of it with the matching font. A lookup goes from a key through `TextIn`. The
 * English and Chinese lookups fetch their own table at each call, whatever language is current.
 */
#include "framework/language/language_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/fault.h"
#include "engine/system/device.h"

namespace hall {
namespace {

constexpr const char* kTablePath = "Language/UI_Language";

struct Language {
    std::string_view name;
    const char* font = "Font/English";
};

constexpr Language kLanguages[] = {
    {"English"},
    {"German"},
    {"French"},
    {"Spanish"},
    {"Portuguese"},
    {"Italian"},
    {"Dutch"},
    {"ChineseSimplified", "Font/ChineseSimplified"},
    {"ChineseTraditional", "Font/ChineseTraditional"},
    {"Russian", "Font/Russian"},
    {"Korean", "Font/Korean"},
};

// Names must match exactly, case included. The pointer leads into the constant array, so it stays
// valid for the whole run.
const Language* Supported(std::string_view name) {
    const auto* found = std::ranges::find(kLanguages, name, &Language::name);
    return found == std::end(kLanguages) ? nullptr : found;
}

Json ReadTable() {
    try {
        return Json::Parse(Service<Resources>().Read(kTablePath).value_or(""));
    } catch (const Fault& fault) {
        throw Fault("Can't read ", kTablePath, ": ", fault.what());
    }
}

/// A text missing from the table is a fault of the content. It shows as its key, so that no page breaks over a word.
std::string TextIn(const Json& table, std::string_view key) {
    // A number in the table is accepted too and shown as its text.
    if (const Json text = table[key]; text.IsString() || text.IsNumber()) return text.AsText();
    LogError(kTablePath, " has no text \"", key, "\"");
    return std::string(key);
}

}  // namespace

// `UIjd` is filled before the body runs, and `TableOf` depends on that.
LanguageManager::LanguageManager() : UIjd(ReadTable()) {
    const std::string system = SystemLanguage();
    // Either name is in `kLanguages`, so this first call fills in both the texts and the font, or
    // throws when the table lacks the language.
    setLangeuage(Supported(system) ? system : "English");
}

void LanguageManager::setLangeuage(const std::string& country) {
    CurrentLanguageName = country;
    if (const Language* language = Supported(country)) {
        currentUILanguage = TableOf(country);
        CurrentFont = language->font;
    }
}

std::string LanguageManager::GetTargetStr(std::string_view keys) const { return TextIn(currentUILanguage, keys); }

std::string LanguageManager::GetEnglishStr(std::string_view tempkey) const {
    return TextIn(GetEnglishLanguage(), tempkey);
}

std::string LanguageManager::GetChineseStr(std::string_view tempkey) const {
    return TextIn(TableOf("ChineseSimplified"), tempkey);
}

std::string LanguageManager::GetVoiceFolder() const { return IsChinese() ? "Chinese/" : "English/"; }

bool LanguageManager::IsChinese() const {
    return CurrentLanguageName == "ChineseSimplified" || CurrentLanguageName == "ChineseTraditional";
}

Json LanguageManager::TableOf(std::string_view language) const {
    constexpr size_t kOnly = 0;  // The file wraps each of its tables in a list of one.
    // For "German" the path is "Language", first element, "German", first element. Anything but an
    // object at its end is reported here, before a lookup can run into it.
    Json table = UIjd["Language"][kOnly][language][kOnly];
    if (!table.IsObject()) throw Fault(kTablePath, " has no language ", language);
    return table;
}

}  // namespace hall
