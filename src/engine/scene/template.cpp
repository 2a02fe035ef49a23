/*
 * Turns a recipe into a live tree: TreeBuilder hands it back asleep, and setting the root's active
 * flag to the value it already has wakes it.
 */
#include "engine/scene/template.h"

#include "engine/scene/tree_builder.h"

namespace hall {

Object& Template::Instantiate(Object* parent) const {
    Object& root = TreeBuilder::Build(*this, parent);
    root.SetActive(root.IsActiveSelf());
    return root;
}

}  // namespace hall
