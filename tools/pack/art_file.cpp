/*
 * Parses one XML drawing file, repeats its `for` elements once per table row, and finds elements
 * by id. The constructor reads the tables, `Expand` then rewrites the tree and indexes the ids, so
 * `Resolve` finds nothing before `Expand` has run. Tables and ids are looked up in this file first
 * and then in the shared parts. Nodes are handles into the document held here, so they must not
 * outlive the `ArtFile`.
 */
#include "pack/art_file.h"

#include <algorithm>

#include "pack/content_error.h"

namespace hall::pack {
namespace {

// Visits parents before their children, and skips text and other nodes that are not elements.
template <class Visit>
void VisitElements(pugi::xml_node node, const Visit& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (pugi::xml_node child : node) VisitElements(child, visit);
}

// Starts with the node itself and climbs. The result is an empty node outside every sprite, which
// `Resolve` uses as a scope of its own.
pugi::xml_node SpriteRound(pugi::xml_node node) {
    while (node && std::string_view(node.name()) != "sprite") node = node.parent();
    return node;
}

}  // namespace

// `parts` is kept by reference, and while the parts themselves are being made it is still growing.
// So tables of other parts are not looked up here, but in `Expand`.
ArtFile::ArtFile(const Path& path, const std::vector<std::unique_ptr<ArtFile>>& parts)
    : path_(path), text_(ReadFile(path)), parts_(parts) {
    // `load_buffer` parses a copy, so `text_` stays as it was read and `PlaceAt` can count its
    // lines.
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) throw ContentError(PlaceAt(parsed.offset), parsed.description());

    VisitElements(document_.document_element(), [&](pugi::xml_node element) {
        if (std::string_view(element.name()) != "table") return;
        std::string rows;
        for (pugi::xml_node piece : element) rows += std::string(piece.value()) + "\n";
        const std::string id = element.attribute("id").value();
        if (!tables_.emplace(id, ParseTable(id, rows, PlaceOf(element))).second) {
            throw ContentError(PlaceOf(element), "there is already a table \"" + id + "\"");
        }
    });
}

void ArtFile::Expand() {
    ExpandChildren(document_.document_element());
    // Ids are gathered after the repeating, because filling in a row can give every copy a
    // different id.
    VisitElements(document_.document_element(), [&](pugi::xml_node element) {
        if (element.attribute("id") && std::string_view(element.name()) != "table") {
            ids_.emplace(element.attribute("id").value(), element);
        }
    });
}

void ArtFile::ExpandChildren(pugi::xml_node parent) {
    // Works on a copy of the child list, since the loop inserts and removes siblings.
    for (pugi::xml_node child : std::vector(parent.begin(), parent.end())) {
        if (!child.attribute("for")) {
            ExpandChildren(child);
            continue;
        }
        // One empty row is the neutral start for `Cross`: tables of 2 and 3 rows give 6 copies.
        ArtTable rows(1);
        for (const std::string& id : SplitWords(child.attribute("for").value())) {
            rows = Cross(rows, TableNamed(id, child));
        }
        for (const ArtRow& row : rows) {
            pugi::xml_node copy = parent.insert_copy_before(child, child);
            copy.remove_attribute("for");
            // A `for` directly inside a copy has no offset of its own and takes its parent's. One
            // nested deeper may store -1, and then `PlaceOf` climbs on.
            origins_[copy] = origins_.contains(parent) ? origins_[parent] : child.offset_debug();
            // The whole copy is filled in before its own `for` elements are expanded. So an inner
            // `for="{kind}"` can take its table from the outer row, and an outer column wins over
            // an inner one of the same name.
            VisitElements(copy, [&](pugi::xml_node element) {
                for (pugi::xml_attribute attribute : element.attributes()) {
                    attribute.set_value(FillIn(attribute.value(), row).c_str());
                }
            });
            ExpandChildren(copy);
        }
        parent.remove_child(child);
    }
}

const ArtTable& ArtFile::TableNamed(const std::string& id, pugi::xml_node user) const {
    if (tables_.contains(id)) return tables_.at(id);
    for (const auto& part : parts_) {
        if (part->tables_.contains(id)) return part->tables_.at(id);
    }
    throw ContentError(PlaceOf(user), "there is no table \"" + id + "\"");
}

std::vector<pugi::xml_node> ArtFile::Sprites() const {
    const auto sprites = document_.document_element().children("sprite");
    return {sprites.begin(), sprites.end()};
}

ArtElement ArtFile::Resolve(const std::string& id, pugi::xml_node from) const {
    const auto [first, last] = ids_.equal_range(id);
    // The second scope, an empty node, stands for elements outside any sprite. If neither scope
    // has the id, the first one in the file is taken, even from another sprite.
    for (pugi::xml_node scope : {SpriteRound(from), pugi::xml_node()}) {
        const auto own =
            std::find_if(first, last, [&](const auto& entry) { return SpriteRound(entry.second) == scope; });
        if (own != last) return {this, own->second};
    }
    if (first != last) return {this, first->second};

    // Of two parts files with this id, one may use it only for a detail inside a bigger drawing: that one gives way.
    ArtElement offered;
    ArtElement detail;
    for (const auto& part : parts_) {
        const auto shared = part->ids_.lower_bound(id);
        if (shared == part->ids_.end() || shared->first != id) continue;
        const bool isOffered = std::string_view(shared->second.parent().name()) == "defs";
        if (isOffered && offered) {
            throw ContentError(PlaceOf(from), "both " + offered.file->path_.string() + " and " + part->path_.string() +
                                                  " define \"" + id + "\"");
        }
        (isOffered ? offered : detail) = {part.get(), shared->second};
    }
    // With nothing offered in a `defs`, the detail from the last part that has one is used. The
    // result is empty when no part knows the id.
    return offered ? offered : detail;
}

std::string ArtFile::PlaceOf(pugi::xml_node node) const {
    ptrdiff_t offset = -1;
    for (pugi::xml_node at = node; at && offset < 0; at = at.parent()) {
        offset = origins_.contains(at) ? origins_.at(at) : at.offset_debug();
    }
    const pugi::xml_node sprite = SpriteRound(node);
    return PlaceAt(offset) + (sprite ? std::string(": sprite ") + sprite.attribute("name").value() : "");
}

std::string ArtFile::PlaceAt(ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
    return path_.string() + ":" + std::to_string(1 + std::count(text_.begin(), end, '\n'));
}

}  // namespace hall::pack
