#pragma once

#include <string>
#include <string_view>

#include "support/scratch_folder.h"

namespace hall {

/// The packed game data as a folder of links to the real files, but for those that a test writes anew: content that
/// has been damaged after it was packed.
class AlteredData {
public:
    AlteredData();

    /// A file of the real data, by its path in the data folder: "Resources/Scenes/First.json".
    static std::string RealPath(const std::string& path);
    static std::string Real(const std::string& path);
    /// Puts these bytes in place of that file.
    void Write(const std::string& path, std::string_view bytes) const;

    /// Makes the current run read the data from here. Call it before anything is read.
    void Install() const;

private:
    ScratchFolder folder_;
};

}  // namespace hall
