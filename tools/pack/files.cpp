/*
 * Reads and writes whole files and lists folders for the packer. Both listings are sorted, because
 * the file system gives entries in no set order and what is packed must not depend on it.
 */
#include "pack/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "pack/content_error.h"

namespace hall::pack {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    // Reading zero bytes from an open stream succeeds, so an empty file gives an empty string.
    if (error || !in.read(bytes.data(), std::ssize(bytes))) throw ContentError(file, "cannot be read");
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    static std::atomic<int> serial;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies in the same folder, since a rename across file systems fails. Process id and
    // serial keep the drafts of parallel writers apart.
    const Path draft = file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(serial++);
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so that a full disk shows in the check below.
    out.close();
    if (!out) throw ContentError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> FoldersIn(const Path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace hall::pack
