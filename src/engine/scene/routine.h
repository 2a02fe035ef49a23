#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hall {

/// What a suspended routine waits for. It is first looked at in the frame after the wait began.
struct RoutineWait {
    std::coroutine_handle<> sleeper;
    int64_t sinceFrame = 0;
    double untilTime = 0;
    std::function<bool()> condition;
};

/// A timed routine: a coroutine that awaits `NextFrame`, `Seconds`, `Until` or another routine.
/// It does nothing until a component starts it or a running routine awaits it.
///
/// Take parameters by value, and never make a capturing lambda a routine. g++ 12 miscompiles temporaries that hold a
/// string inside a co_await expression, so name such an awaitable first: `auto load = Load(path); co_await load;`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame done) const noexcept { return done.promise().caller; }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineWait* wait = nullptr;  // shared by a whole chain of routines
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    struct Call {
        bool await_ready() const { return false; }
        Frame await_suspend(Frame caller) const {
            callee.promise().wait = caller.promise().wait;
            callee.promise().caller = caller;
            return callee;
        }
        void await_resume() const {
            if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
        }

        Frame callee;
    };
    Call operator co_await() const { return {frame_}; }

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Waits this many seconds of game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Frame sleeper) const;

private:
    float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

/// Waits until the condition holds, asking once a frame. Goes straight on if it holds already.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Frame sleeper) const;

private:
    std::function<bool()> condition_;
};

}  // namespace hall
