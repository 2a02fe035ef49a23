/*
 * Reads the wall clock: LocalClock asks the system for local time, while WallTime goes to
 * whichever Clock is the run's service.
 */
#include "engine/system/clock.h"

#include <ctime>

#include "engine/core/services.h"

namespace hall {

DateTime LocalClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

DateTime WallTime() { return Service<Clock>().Now(); }

}  // namespace hall
