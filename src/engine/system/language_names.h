#pragma once

#include <string>
#include <string_view>

namespace hall {

/// Our name for a locale: "German" for de, "ChineseTraditional" for zh with TW. "Unknown" for one we have no name for.
std::string LanguageNameOf(std::string_view languageCode, std::string_view countryCode);

}  // namespace hall
