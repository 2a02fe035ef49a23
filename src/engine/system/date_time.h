#pragma once

#include <cstdint>

namespace hall {

/// A moment on the local calendar, to the second. It knows no time zone: it is what the kitchen clock shows.
struct DateTime {
    static constexpr int64_t kSecondsPerHour = 3600;
    static constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< From 1.
    int hour = 0;   ///< 0 to 23.
    int minute = 0;
    int second = 0;

    /// False for the 30th of February, the 25th hour and their like.
    bool IsValid() const;

    [[nodiscard]] DateTime AddSeconds(int64_t seconds) const;
    [[nodiscard]] DateTime AddDays(int days) const { return AddSeconds(days * kSecondsPerDay); }

    /// Negative when `earlier` is in fact later.
    int64_t SecondsSince(const DateTime& earlier) const;
    /// Whole spans of 24 hours, cut towards zero.
    int DaysSince(const DateTime& earlier) const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace hall
