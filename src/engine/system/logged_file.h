#pragma once

#include <optional>
#include <string>

namespace hall {

/// The bytes of an SQLite file in write-ahead mode as a reader sees them: the file with the pages of every whole commit
/// in its log ("-wal" beside it) laid over. It writes nothing, where SQLite itself would need a scratch file beside
/// them to read the log. None when the file can't be read; a log that can't be read, or doesn't fit, is left out.
std::optional<std::string> ReadWithLog(const std::string& path);

}  // namespace hall
