/*
 * Turns a time into the text that is stored, and reads such text back. Parsing first evens out the
 * separators, then splits into a date and a clock, and has `ThreeNumbers` read each of them. The
 * range of the numbers is left to `DateTime::IsValid`, which has the last word.
 */
#include "framework/progress/stored_time.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/text.h"

namespace hall {
namespace {

/// Up to three numbers between separators, filled up with zeros. A piece that is no number reads as -1.
std::optional<std::vector<int>> ThreeNumbers(std::string_view text, char separator, size_t least) {
    std::vector<int> numbers;
    // The -1 holds the place of a bad piece, so that the numbers after it don't move up.
    for (const std::string& piece : Split(text, separator)) numbers.push_back(ParseInt(piece).value_or(-1));
    if (numbers.size() < least || numbers.size() > 3) return std::nullopt;
    numbers.resize(3);
    return numbers;
}

}  // namespace

std::string FormatStoredTime(const DateTime& time) {
    char text[80];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

std::optional<DateTime> ParseStoredTime(std::string_view text) {
    std::string tidy(Trim(text));
    std::ranges::replace(tidy, '-', '/');
    const std::vector<std::string> halves = Split(tidy, ' ');
    const auto date = ThreeNumbers(halves[0], '/', 3);
    // "2026-03-09 15:04" gives the clock {15, 4, 0}; a date alone gets midnight.
    const auto clock = ThreeNumbers(halves.size() > 1 ? halves[1] : "0:0", ':', 2);
    if (!date || !clock || halves.size() > 2) return std::nullopt;

    const DateTime time{(*date)[0], (*date)[1], (*date)[2], (*clock)[0], (*clock)[1], (*clock)[2]};
    return time.IsValid() ? std::optional(time) : std::nullopt;
}

}  // namespace hall
