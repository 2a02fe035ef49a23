/*
 * Escapes each line, then hands it to the listener if one is set, or else to a coloured logger on
 * stderr. Both live in one journal, whose mutex keeps lines from several threads apart.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace hall {
namespace {

struct Journal {
    Journal() {
        console.set_pattern("%^%l%$: %v");
        console.set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    // The `_st` sink does no locking of its own and relies on the mutex above.
    spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(LogLevel, const std::string&)> listener;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

}  // namespace

void Log(LogLevel level, const std::string& line) {
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    // Lines quote what came from outside: a garbled file, a server's reply. None of it may steer the terminal.
    const std::string printable = EscapeControls(line);
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.mutex);
    if (journal.listener) {
        // Called with the lock held, so a listener must not log or redirect the log itself. It
        // gets debug lines too, whether verbose or not.
        journal.listener(level, printable);
    } else {
        journal.console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(printable));
    }
}

void SetVerboseLog(bool verbose) {
    TheJournal().console.set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

void RedirectLog(std::function<void(LogLevel, const std::string&)> listener) {
    const std::scoped_lock lock(TheJournal().mutex);
    TheJournal().listener = std::move(listener);
}

}  // namespace hall
