#pragma once

#include <string>
#include <vector>

namespace hall::pack {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

/// A zip of the entries. The same entries always give the same bytes.
std::string Zip(const std::vector<ArchiveEntry>& entries);

/// The bytes that go before the zip in an archive file of this name.
std::string ArchivePrefix(const std::string& fileName, const std::string& key);

}  // namespace hall::pack
