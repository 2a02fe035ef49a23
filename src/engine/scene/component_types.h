#pragma once

#include <map>
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/schema.h"

namespace hall {

/// The components that templates can name. A service; each floor adds its own when a run begins.
class ComponentTypes {
public:
    /// Makes each class known under its own name.
    template <class... T>
    void Add() {
        (Add(TypeName(typeid(T)), kComponentType<T>), ...);
    }
    void Add(std::string name, const ComponentType& type) { byName_[std::move(name)] = &type; }

    const ComponentType* Find(const std::string& name) const {
        const auto entry = byName_.find(name);
        return entry == byName_.end() ? nullptr : entry->second;
    }

private:
    std::map<std::string, const ComponentType*> byName_;
};

}  // namespace hall
