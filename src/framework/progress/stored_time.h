#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/date_time.h"

namespace hall {

/// A time as the settings store keeps it: "2026/03/09 15:04:05".
std::string FormatStoredTime(const DateTime& time);

/// Reads a stored time back. Dashes may stand for the slashes, and the seconds or the whole time of day may be left
/// out. None for anything that is not a date.
std::optional<DateTime> ParseStoredTime(std::string_view text);

}  // namespace hall
