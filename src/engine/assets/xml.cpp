/*
 * Parses text with pugixml and copies its elements into plain XmlElement values, so nothing refers
 * to the parser's document afterwards.
 */
#include "engine/assets/xml.h"

#include <pugixml.hpp>

#include "engine/core/fault.h"

namespace hall {
namespace {

// Convert calls itself for each level, so this bounds its use of the stack. The outermost element
// has depth 0.
constexpr int kDeepestNesting = 100;

XmlElement Convert(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting) throw Fault("The XML is nested too deeply");
    XmlElement element{.name = node.name()};
    for (pugi::xml_attribute attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
    for (pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw Fault(parsed.description(), " at byte ", parsed.offset);
    // There is an outermost element here, since pugixml reports a text without one as an error.
    return Convert(document.document_element(), 0);
}

// Searches depth first: a match deep inside the first child comes before the second child itself.
const XmlElement* XmlElement::Select(std::string_view wanted) const {
    if (name == wanted) return this;
    for (const XmlElement& child : children) {
        if (const XmlElement* found = child.Select(wanted)) return found;
    }
    return nullptr;
}

// The reference points into this element's map, so it lasts no longer than the element does.
const std::string& XmlElement::Attribute(const std::string& wanted) const {
    const auto found = attributes.find(wanted);
    if (found == attributes.end()) throw Fault("<", name, "> has no attribute \"", wanted, "\"");
    return found->second;
}

}  // namespace hall
