#pragma once

#include <utility>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/fault.h"

namespace hall {

/// News from outside the game. It waits here for the start of the next frame, so that an answer never arrives inside
/// the call that asked for it. Main thread only.
class Inbox {
public:
    /// Dropped if its owner is gone by then.
    void Post(Action<> news) { waiting_.push_back(std::move(news)); }

    /// The run calls this at the start of every frame. What is posted meanwhile waits for the next one.
    void Deliver() {
        for (const Action<>& news : std::exchange(waiting_, {})) Guarded(news);
    }

private:
    std::vector<Action<>> waiting_;
};

}  // namespace hall
