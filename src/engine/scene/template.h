#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"

namespace hall {

class Object;

/// The recipe for a tree of objects, as the packer leaves it: includes and repeats are written out.
///
/// An object is a JSON object with any of "name", "tag", "layer", "active", "position", "rotation", "scale", "depth"
/// and "children". Every other key is a component's class name with its fields (or a list, for several of one class).
/// Every component has the field "enabled". An event's value is a handler's name, looked for from the object upwards,
/// or "path:name", or a list of those.
class Template {
public:
    /// `name` stands in error messages, and names the root object unless the tree does.
    Template(std::string name, Json tree) : name_(std::move(name)), tree_(std::move(tree)) {}

    const std::string& Name() const { return name_; }
    const Json& Tree() const { return tree_; }

    /// Builds the tree and wakes it. What can't be understood is logged with its path and left out.
    Object& Instantiate(Object* parent = nullptr) const;

private:
    std::string name_;
    Json tree_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace hall
