#include "engine/window_loop.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/sdl_input.h"
#include "engine/render/window.h"
#include "engine/run.h"

namespace hall {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// Nobody watches a hidden window, but its game time must still keep up with the clock.
constexpr float kHiddenFrameSeconds = 1.0F / 20;

volatile std::sig_atomic_t toldToEnd = 0;

}  // namespace

int PlayInWindow(Run& run, Window& window) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { toldToEnd = 1; });

    auto last = SteadyClock::now();
    auto due = last;
    bool hasShown = false;
    while (toldToEnd == 0 && !window.CloseRequested()) {
        window.PollEvents([](const SDL_Event& event) { QueueSdlEvent(event, Service<Input>()); });
        const auto now = SteadyClock::now();
        run.Step(Duration(now - last).count());
        last = now;
        if (const auto status = Service<ExitRequest>().status) return *status;
        if (run.Draw() && !std::exchange(hasShown, true)) LogDebug(kFirstFrameLine);

        // Frames keep to a steady beat; after a slow one the beat starts afresh, so that none are hurried.
        const Duration length(window.IsVisible() ? kFrameSeconds : kHiddenFrameSeconds);
        due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(length), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    return 0;
}

}  // namespace hall
