#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

/// An element of an XML document. Text and comments are left out.
struct XmlElement {
    /// The document's outermost element. Throws a `Fault` that says where the text is broken.
    static XmlElement Parse(std::string_view text);

    /// The first element of that name, this one or one below it; null when there is none.
    const XmlElement* Select(std::string_view wanted) const;
    /// Throws a `Fault` when the element has no such attribute.
    const std::string& Attribute(const std::string& wanted) const;

    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
};

}  // namespace hall
