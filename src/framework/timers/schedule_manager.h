#pragma once

#include <vector>

#include "framework/on_demand.h"

namespace hall {

/// Runs actions later, whether or not their object is shown by then. An action whose owner is gone does nothing, and
/// the loading screen cancels all that are left.
///
///     ScheduleManager::Schedule({this, &MiniGameWorld::ReturnToCounter}, 2);
class ScheduleManager : public OnDemand<ScheduleManager> {
public:
    static constexpr const char* kObjectName = "[Schedule]";

    static ScheduleManager& inst() { return Instance(); }

    /// Runs the action after `delayTime` seconds and, with `loop`, every `loopTime` seconds from then on.
    static void Schedule(Action<> action, float delayTime, bool loop = false, float loopTime = 1);
    /// Ends the action's loop at its next tick. An action that still waits for its first time is not affected.
    static void UnSchedule(const Action<>& action);
    /// Cancels every wait and every loop.
    static void UnScheduleAll();

private:
    struct Loop {
        Action<> action;
        bool goOn = true;
    };

    Routine Run(Action<> action, float delayTime, bool loop, float loopTime);
    Loop* LoopOf(const Action<>& action);

    std::vector<Loop> schedules;
};

}  // namespace hall
