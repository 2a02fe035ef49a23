/*
 * Reads, writes and looks up files by path, and tells of failure through return values. Writing
 * goes to a draft beside the target, which is flushed to the disk and then renamed over it; a
 * failure on the way removes the draft.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace hall {
namespace {

constexpr mode_t kFileMode = 0666;  // The user's umask has the last word.

bool WriteAll(int file, std::string_view bytes) {
    // One call may take only part: if 4096 of 10000 bytes go out, the next round offers the other
    // 5904. A signal that interrupts a call is no failure.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);  // Fails for folders, pipes and devices.
    if (error || size > maxBytes) return std::nullopt;

    // An empty file gives an empty string, not none. One that shrinks after it was measured ends
    // the read early, which gives none.
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string draft = path + "." + std::to_string(getpid()) + ".part";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (file < 0) return false;

    // Without the flush before the rename, a power cut could leave the new name on bytes that
    // never reached the disk.
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    // Closing comes first in the condition, so that the descriptor is released even after a failed
    // write.
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool CreateFolders(const std::string& path) {
    std::error_code error;
    // The return value is false for a folder that was there already, so the check below decides.
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool PathExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace hall
