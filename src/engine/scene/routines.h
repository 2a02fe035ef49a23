#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace hall {

/// Drives the routines of a run, in the order they were started. Components reach it through `StartRoutine`.
class Routines {
public:
    /// Runs the routine up to its first wait. Delayed calls carry a name; plain routines have none.
    void Start(Tracked& owner, Routine routine, std::string name = {});
    /// Ends the owner's routines of that name. One that is running goes on to its next wait.
    void Stop(const Tracked& owner, std::string_view name = {});

    void Step();

private:
    struct Entry {
        Ref<Tracked> owner;  // none once the routine is over
        std::string name;
        Routine routine;
        RoutineWait wait;
    };

    static void Resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace hall
