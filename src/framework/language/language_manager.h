#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/services.h"

namespace hall {

/// The texts of the screens and the font to draw them in. Every run begins in the system's language, or in English
/// when that is not one of our eleven. A text that the table lacks is a `Fault`.
class LanguageManager {
public:
    LanguageManager();
    static LanguageManager& instance() { return Service<LanguageManager>(); }

    /// Switches for this run. An unknown name keeps the texts and the font, and changes only the name.
    void setLangeuage(const std::string& country);

    std::string GetTargetStr(std::string_view keys) const;
    std::string GetEnglishStr(std::string_view tempkey) const;
    std::string GetChineseStr(std::string_view tempkey) const;

    /// The font's resource name, such as "Font/Korean".
    const std::string& GetFont() const { return CurrentFont; }
    const std::string& GetLanguageName() const { return CurrentLanguageName; }
    /// "Chinese/" or "English/".
    std::string GetVoiceFolder() const;
    /// Simplified or traditional.
    bool IsChinese() const;
    bool GetisArabic() const { return isArabic; }

    /// Whole tables, from key to text.
    const Json& GetUILanguage() const { return currentUILanguage; }
    Json GetEnglishLanguage() const { return TableOf("English"); }

private:
    Json TableOf(std::string_view language) const;

    std::string CurrentFont;
    Json UIjd;  // all the languages
    Json currentUILanguage;
    bool isArabic = false;
    std::string CurrentLanguageName;
};

}  // namespace hall
