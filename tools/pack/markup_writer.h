#pragma once

#include <set>

#include "pack/art_file.h"

namespace hall::pack {

/// Writes out the elements of one sprite together with just the definitions that they use.
///
/// Definitions are numbered afresh, so ids of different files never meet, and the text changes only when the picture
/// does. Throws `ContentError` on a dangling reference, an unknown class and what the art style rules out.
class MarkupWriter {
public:
    explicit MarkupWriter(const std::set<std::string>& knownClasses) : knownClasses_(knownClasses) {}

    /// Draws the content of a `<sprite>` over what is there already.
    void Add(const ArtElement& sprite);
    std::string Finish();

private:
    void WriteElement(const ArtElement& element, const std::string& id);
    std::string ValueOf(pugi::xml_attribute attribute, const ArtElement& owner);
    std::string Refer(const std::string& id, const ArtElement& from);

    const std::set<std::string>& knownClasses_;
    std::vector<ArtElement> used_;
    std::string text_;
};

}  // namespace hall::pack
