#pragma once

#include "engine/system/date_time.h"

namespace hall {

/// The wall clock, as opposed to game time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// The device's local time.
class LocalClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : now(start) {}
    DateTime Now() const override { return now; }
    void Advance(int64_t seconds) { now = now.AddSeconds(seconds); }

    DateTime now;
};

/// What the run's clock shows.
DateTime WallTime();

}  // namespace hall
