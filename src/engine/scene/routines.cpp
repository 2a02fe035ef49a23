/*
 * Carries coroutines from frame to frame. Awaiting `Seconds` or `Until` records the sleeper and
 * its terms in the wait shared by its chain, and `Step` resumes that sleeper once the terms are
 * met. An entry without an owner is over, and is swept at the end of `Step`.
 */
#include "engine/scene/routines.h"

#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace hall {
namespace {

bool IsOver(const RoutineWait& wait, const Time& time) {
    // The condition comes last, so it isn't asked before the frame and time have passed.
    return time.frame > wait.sinceFrame && time.now + kTimeTolerance >= wait.untilTime &&
           (!wait.condition || wait.condition());
}

}  // namespace

void Seconds::await_suspend(Routine::Frame sleeper) const {
    const Time& time = Service<Time>();
    *sleeper.promise().wait = {.sleeper = sleeper, .sinceFrame = time.frame, .untilTime = time.now + seconds_};
}

void Until::await_suspend(Routine::Frame sleeper) const {
    *sleeper.promise().wait = {.sleeper = sleeper, .sinceFrame = Service<Time>().frame, .condition = condition_};
}

void Routines::Start(Tracked& owner, Routine routine, std::string name) {
    Entry& entry = *entries_.emplace_back(new Entry{owner, std::move(name), std::move(routine)});
    // Must precede the first resume, since awaiters write through this pointer. The entry has its
    // own allocation, so its address holds while the list grows.
    entry.routine.frame_.promise().wait = &entry.wait;
    entry.wait.sleeper = entry.routine.frame_;
    Guarded([&] { Resume(entry); });
}

void Routines::Stop(const Tracked& owner, std::string_view name) {
    for (const auto& entry : entries_) {
        // Cleared rather than erased, because a routine may call this while `Step` is walking the
        // list.
        if (entry->owner.Id() == owner.Id() && entry->name == name) entry->owner = nullptr;
    }
}

void Routines::Step() {
    const Time& time = Service<Time>();
    for (size_t i = 0; i < entries_.size(); ++i) {  // the list grows while we walk it
        Entry& entry = *entries_[i];
        if (!entry.owner) continue;
        try {
            if (IsOver(entry.wait, time)) Resume(entry);
        } catch (const std::exception& error) {
            LogError(error.what());
            entry.owner = nullptr;
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
}

void Routines::Resume(Entry& entry) {
    entry.wait.sleeper.resume();
    // The sleeper may be a nested routine, but only the end of the outermost one finishes the
    // entry.
    const Routine::Frame frame = entry.routine.frame_;
    if (!frame.done()) return;
    entry.owner = nullptr;
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

}  // namespace hall
