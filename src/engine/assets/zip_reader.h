#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hall {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// Every file of a zip, in order and checked against its checksum. Throws a `Fault` when anything is damaged.
std::vector<ZipEntry> Unzip(std::string_view zip);

}  // namespace hall
