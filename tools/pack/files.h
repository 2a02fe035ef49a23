#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hall::pack {

using Path = std::filesystem::path;

/// The whole file. Throws `ContentError` when it cannot be read.
std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that a reader never sees half of it. Missing folders are made.
void WriteFile(const Path& file, std::string_view bytes);

/// The files at any depth under `folder` whose extension is `extension` (".svg"), sorted. A missing folder is empty.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension);

/// The names of the folders directly inside `folder`, sorted.
std::vector<std::string> FoldersIn(const Path& folder);

}  // namespace hall::pack
