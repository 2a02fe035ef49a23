/*
 * Each scheduled action runs in a routine of its own, which waits, acts and perhaps repeats. Loops
 * also have an entry in `schedules`, whose flag `UnSchedule` clears and the routine reads after
 * its next wait.
 */
#include "framework/timers/schedule_manager.h"

#include <algorithm>

namespace hall {

void ScheduleManager::Schedule(Action<> action, float delayTime, bool loop, float loopTime) {
    inst().StartRoutine(inst().Run(std::move(action), delayTime, loop, loopTime));
}

void ScheduleManager::UnSchedule(const Action<>& action) {
    if (Loop* entry = inst().LoopOf(action)) entry->goOn = false;
}

void ScheduleManager::UnScheduleAll() { inst().StopRoutines(); }

Routine ScheduleManager::Run(Action<> action, float delayTime, bool loop, float loopTime) {
    co_await Seconds(delayTime);
    action();
    if (!loop || !action) co_return;

    if (!LoopOf(action)) schedules.push_back({action});
    // The entry may be an older one that was told to end, so the flag is set again.
    LoopOf(action)->goOn = true;
    while (true) {
        co_await Seconds(loopTime);
        // Looked up afresh after each wait, because the vector may have changed meanwhile and
        // moved its entries.
        const Loop* entry = LoopOf(action);
        if (!entry || !entry->goOn || !action) break;
        action();
    }
    std::erase_if(schedules, [&action](const Loop& entry) { return entry.action == action; });
}

ScheduleManager::Loop* ScheduleManager::LoopOf(const Action<>& action) {
    const auto found = std::ranges::find(schedules, action, &Loop::action);
    return found == schedules.end() ? nullptr : &*found;
}

}  // namespace hall
