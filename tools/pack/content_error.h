#pragma once

#include <stdexcept>
#include <string>

namespace hall::pack {

/// Something is wrong with a content file. The message starts with the place: the file, and a line or path in it.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& place, const std::string& reason) : std::runtime_error(place + ": " + reason) {}
};

}  // namespace hall::pack
