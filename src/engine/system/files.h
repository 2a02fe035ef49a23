#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

/// The bytes of a regular file; none when it can't be read or is longer than `maxBytes`.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = std::numeric_limits<size_t>::max());

/// Creates or replaces a file in one step: a reader, or the next run after a crash, finds the old bytes or the new
/// ones and never a part. The folder must exist. False when nothing was written; the caller decides what to log.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// Creates a folder and the ones above it. True when the folder is there afterwards.
bool CreateFolders(const std::string& path);

/// Whether a file or a folder of this name exists.
bool PathExists(const std::string& path);

}  // namespace hall
