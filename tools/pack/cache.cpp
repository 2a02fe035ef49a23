/*
 * Keeps results as files named by their keys, with the modification time as the time of last use.
 * `Find` renews that time, and `Prune` goes by it when it deletes.
 */
#include "pack/cache.h"

#include <algorithm>

namespace hall::pack {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMostBytesKept = 1U << 30;
constexpr size_t kKeyLength = 40;

/// The folder is the user's choice, and may hold other things.
static bool IsKey(const std::string& name) {
    return name.size() == kKeyLength && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<std::string> Cache::Find(const std::string& key) const {
    std::error_code missing;
    // Setting the time also tests whether the entry exists; any failure counts as a miss.
    fs::last_write_time(folder_ / key, fs::file_time_type::clock::now(), missing);
    if (missing) return std::nullopt;
    return ReadFile(folder_ / key);
}

void Cache::Store(const std::string& key, std::string_view bytes) const { WriteFile(folder_ / key, bytes); }

void Cache::Prune() const {
    std::error_code ignored;  // another run may be pruning too
    std::vector<std::pair<fs::file_time_type, Path>> entries;
    for (const Path& file : FilesUnder(folder_, "")) {
        if (IsKey(file.filename())) entries.emplace_back(fs::last_write_time(file, ignored), file);
    }
    std::ranges::sort(entries, std::greater{});

    std::uintmax_t total = 0;
    for (const auto& [lastUse, file] : entries) {
        const auto size = fs::file_size(file, ignored);
        if (!ignored) total += size;
        // The newest come first and the total never shrinks, so the file that crosses the limit
        // goes, and so do all older ones. With 600 and 500 MiB, the second makes 1100 and is
        // removed.
        if (total > kMostBytesKept) fs::remove(file, ignored);
    }
}

}  // namespace hall::pack
