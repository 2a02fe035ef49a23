/*
 * Does calendar arithmetic by turning a DateTime into a count of seconds and back. The fields are
 * counted as if they were UTC, so every day has 86,400 seconds and no daylight saving shift
 * appears in sums or differences.
 */
#include "engine/system/date_time.h"

#include <chrono>

namespace hall {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

chrono::year_month_day DateOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

chrono::sys_seconds PointOf(const DateTime& time) {
    return chrono::sys_days(DateOf(time)) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
           chrono::seconds(time.second);
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

// The range checks come before DateOf because chrono's day and month types can't hold every int.
// ok() then rejects days that the month lacks, such as 30 February.
bool DateTime::IsValid() const {
    return Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31) && DateOf(*this).ok() &&
           Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    const auto point = PointOf(*this) + chrono::seconds(seconds);
    // floor rounds down before 1970 too: 23:00 on 31 December 1969 is -3600 seconds, which gives
    // that day's midnight and 23 hours, not 1 January and minus one hour.
    const auto midnight = chrono::floor<chrono::days>(point);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(point - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

int64_t DateTime::SecondsSince(const DateTime& earlier) const { return (PointOf(*this) - PointOf(earlier)).count(); }

int DateTime::DaysSince(const DateTime& earlier) const {
    // Integer division drops the remainder: 36 hours give 1, and minus 12 hours give 0.
    return static_cast<int>(SecondsSince(earlier) / kSecondsPerDay);
}

}  // namespace hall
