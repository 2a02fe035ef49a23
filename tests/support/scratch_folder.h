#pragma once

#include <string>

namespace hall {

/// An empty folder that is removed, with all in it, when the test ends.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    /// Makes the folders on the way, too.
    void Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace hall
