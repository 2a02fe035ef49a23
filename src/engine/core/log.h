#pragma once

#include <functional>
#include <string>

#include "engine/core/text.h"

namespace hall {

enum class LogLevel { Debug, Warning, Error };

/// May be called from any thread.
void Log(LogLevel level, const std::string& line);

/// Debug lines are printed only when verbose.
void SetVerboseLog(bool verbose);

/// Hands every line to `listener` in place of printing it. An empty listener brings printing back.
void RedirectLog(std::function<void(LogLevel, const std::string&)> listener);

template <class... Parts>
void LogDebug(const Parts&... parts) {
    Log(LogLevel::Debug, Text(parts...));
}

template <class... Parts>
void LogWarning(const Parts&... parts) {
    Log(LogLevel::Warning, Text(parts...));
}

template <class... Parts>
void LogError(const Parts&... parts) {
    Log(LogLevel::Error, Text(parts...));
}

}  // namespace hall
