#pragma once

#include <set>

#include "pack/art_file.h"
#include "pack/drawing.h"

namespace hall::pack {

/// The art folder: its style sheet and shared parts, with which it turns drawing files into drawings.
class ArtLibrary {
public:
    explicit ArtLibrary(const Path& folder);
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    /// The sprites of these files, in order. Throws `ContentError`, also when two have the same name.
    std::vector<Drawing> Read(const std::vector<Path>& files) const;

private:
    Drawing ReadSprite(const ArtFile& file, pugi::xml_node sprite) const;

    std::string styleSheet_;
    std::set<std::string> classes_;
    std::vector<std::unique_ptr<ArtFile>> parts_;
};

}  // namespace hall::pack
