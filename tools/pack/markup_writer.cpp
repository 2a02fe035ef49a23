/*
 * Copies the elements of a sprite into SVG text and gathers what they refer to, checking
 * references, classes and forbidden elements on the way. Each new target joins a list, and its
 * position there becomes its id: the first is d0, the next d1. `Finish` then writes the listed
 * definitions, so it comes once, after the last `Add`.
 */
#include "pack/markup_writer.h"

#include <algorithm>

#include "pack/content_error.h"

namespace hall::pack {
namespace {

using Words = std::set<std::string_view>;

// Instructions to the packer, left out when a sprite is written as a plain g element.
const Words kSpriteSettings = {"name", "size", "box", "fit", "of", "border", "texture", "atlas"};
const Words kForbiddenElements = {"text", "style", "image", "feGaussianBlur", "feDropShadow"};
/// These draw nothing where they stand; they are written when something refers to them.
const Words kDefinitions = {"defs", "table", "clipPath", "mask", "pattern", "linearGradient", "radialGradient"};

std::string IdOf(size_t index) { return "d" + std::to_string(index); }

[[noreturn]] void Complain(const ArtElement& element, const std::string& reason) {
    throw ContentError(element.file->PlaceOf(element.node), reason);
}

}  // namespace

void MarkupWriter::Add(const ArtElement& sprite) { WriteElement(sprite, ""); }

// The list grows while it is walked, so the loop goes by index and hands over a copy of the entry,
// which a reallocation cannot pull away.
std::string MarkupWriter::Finish() {
    text_ += "<defs>";
    // Writing one definition may call for more of them.
    for (size_t i = 0; i < used_.size(); ++i) WriteElement(ArtElement(used_[i]), IdOf(i));
    return text_ + "</defs>";
}

// An empty `id` means content drawn in place; only definitions get one. The element's own id is
// dropped, as references are rewritten to the numbered one.
void MarkupWriter::WriteElement(const ArtElement& element, const std::string& id) {
    const bool isSprite = std::string_view(element.node.name()) == "sprite";
    const std::string tag = isSprite ? "g" : element.node.name();
    if (kForbiddenElements.contains(tag)) Complain(element, "<" + tag + "> is not allowed in a drawing");

    text_ += "<" + tag + (id.empty() ? "" : " id=\"" + id + "\"");
    for (pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string name = attribute.name();
        if (name == "id" || (isSprite && kSpriteSettings.contains(name))) continue;
        text_ += " " + (name == "xlink:href" ? "href" : name) + "=\"" + ValueOf(attribute, element) + "\"";
    }
    text_ += ">";
    for (pugi::xml_node child : element.node) {
        if (child.type() == pugi::node_element && !kDefinitions.contains(child.name())) {
            WriteElement({element.file, child}, "");
        }
    }
    text_ += "</" + tag + ">";
}

std::string MarkupWriter::ValueOf(pugi::xml_attribute attribute, const ArtElement& owner) {
    const std::string_view name = attribute.name();
    std::string value = attribute.value();
    if (value.find('{') != std::string::npos) Complain(owner, "no column fills in \"" + value + "\"");
    if (value.find("var(") != std::string::npos) Complain(owner, "var() is not allowed in a drawing");

    if (name == "href" || name == "xlink:href") {
        if (!value.starts_with('#')) Complain(owner, "\"" + value + "\" is not the #id of an element");
        return "#" + Refer(value.substr(1), owner);
    }
    if (name == "class") {
        for (const std::string& word : SplitWords(value)) {
            if (!knownClasses_.contains(word)) Complain(owner, "the style sheet has no class \"" + word + "\"");
        }
    }
    constexpr std::string_view kUrl = "url(#";
    // In "url(#glow)" the id starts at 5 and is 4 long; as the first target it turns the value
    // into "url(#d0)". The search goes on from the new id, so several urls in one value all
    // change.
    for (auto at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
        at += kUrl.size();
        const auto length = value.find(')', at) - at;
        value.replace(at, length, Refer(value.substr(at, length), owner));
    }
    return value;
}

std::string MarkupWriter::Refer(const std::string& id, const ArtElement& from) {
    const ArtElement target = from.file->Resolve(id, from.node);
    if (!target) Complain(from, "nothing has the id \"" + id + "\"");
    // Looks for the node and not the id, so a target used twice is written once, and definitions
    // that refer to themselves or each other cause no endless loop.
    const auto index = static_cast<size_t>(std::ranges::find(used_, target.node, &ArtElement::node) - used_.begin());
    if (index == used_.size()) used_.push_back(target);
    return IdOf(index);
}

}  // namespace hall::pack
