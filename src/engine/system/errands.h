#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

#include "engine/core/fault.h"
#include "engine/core/services.h"

namespace hall {

class ErrandWorker;

/// What an errand and its worker share. The worker writes the result before it hands the errand back; `done` is set
/// on the main thread, at the start of a frame, after that.
struct ErrandState {
    virtual ~ErrandState() = default;
    bool done = false;
};

/// Work that runs on a thread of its own, so that reading and decoding a file never holds up a frame. It always ends,
/// at the start of a later frame:
///
///     const Errand<std::optional<Image>> decoding = RunErrand([bytes] { return Image::Decode(bytes); });
///     while (!decoding.IsDone()) co_await NextFrame();
///     if (decoding.Result()) ...
template <class T>
class Errand {
public:
    bool IsDone() const { return state_->done; }
    /// What the work gave back; a default `T` if it threw, which is logged. Throws a `Fault` before it is done.
    T& Result() const {
        if (!IsDone()) throw Fault("The errand has not ended yet");
        return state_->result;
    }

private:
    friend class ErrandWorker;
    struct State : ErrandState {
        T result{};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The run's errands, done one after another in the order they were given. The thread starts with the first one.
/// Destroying the worker drops those that have not begun, and waits a quarter of a second at most for the one under
/// way; past that, the errand finishes on its own, and nobody takes its result.
class ErrandWorker {
public:
    ErrandWorker();
    ~ErrandWorker();

    /// The work must touch nothing of the run: no service, no object. Give it what it needs by value.
    template <class Work, class T = std::invoke_result_t<Work&>>
    Errand<T> Run(Work work) {
        Errand<T> errand;
        Queue(errand.state_,
              [state = errand.state_.get(), work = std::move(work)]() mutable { state->result = work(); });
        return errand;
    }
    /// Ends the errands whose work is done. The run calls this at the start of every frame.
    void Deliver();
    /// Whether any errand has not ended yet.
    bool IsBusy() const { return underWay_ > 0; }

private:
    struct Shared;
    void Queue(std::shared_ptr<ErrandState> state, std::function<void()> work);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    int underWay_ = 0;
};

/// Hands work to the run's worker.
template <class Work>
auto RunErrand(Work work) {
    return Service<ErrandWorker>().Run(std::move(work));
}

}  // namespace hall
