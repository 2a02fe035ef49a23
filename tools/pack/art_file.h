#pragma once

#include <memory>
#include <pugixml.hpp>

#include "pack/art_table.h"
#include "pack/files.h"

namespace hall::pack {

class ArtFile;

/// An element, and the file in which its references are looked up first.
struct ArtElement {
    const ArtFile* file = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return !node.empty(); }
};

/// One drawing file, with every element that is `for` a table already repeated for each row.
class ArtFile {
public:
    /// Parses the file. Call `Expand` once all the parts whose tables it may use are parsed too.
    ArtFile(const Path& path, const std::vector<std::unique_ptr<ArtFile>>& parts);
    void Expand();

    /// The `<sprite>` elements, in order.
    std::vector<pugi::xml_node> Sprites() const;

    /// What "#id" means at `from`: an element of the same sprite, else of this file, else of the shared parts.
    ArtElement Resolve(const std::string& id, pugi::xml_node from) const;

    /// "file:line", and the sprite that the element belongs to.
    std::string PlaceOf(pugi::xml_node node) const;

private:
    std::string PlaceAt(ptrdiff_t offset) const;
    const ArtTable& TableNamed(const std::string& id, pugi::xml_node user) const;
    void ExpandChildren(pugi::xml_node parent);

    Path path_;
    std::string text_;
    const std::vector<std::unique_ptr<ArtFile>>& parts_;
    pugi::xml_document document_;
    std::map<std::string, ArtTable> tables_;
    std::multimap<std::string, pugi::xml_node> ids_;
    /// Where each repeated element stood in the text; a copy does not know that by itself.
    std::map<pugi::xml_node, ptrdiff_t> origins_;
};

}  // namespace hall::pack
