#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace hall {

/// One value of a template, and where it stands. All objects and components of the template exist by then.
struct FieldSource {
    Json json;
    Object& object;
    Object& root;

    FieldSource With(Json other) const { return {std::move(other), object, root}; }
    /// The object at a path from the field's object, or from the template's root when it starts with "/".
    Object& At(std::string_view path) const;
};

// A type can be a field when it has a `ReadField`, which throws a `Fault` on a bad value. Add yours beside the type.

void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, std::string& value);
/// [x, y], or one number for both.
void ReadField(const FieldSource& source, Vec2& value);
/// [x, y, width, height].
void ReadField(const FieldSource& source, Rect& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadField(const FieldSource& source, Color& value);
void ReadField(const FieldSource& source, LayerMask& value);
/// A path, as for `FieldSource::At`.
void ReadField(const FieldSource& source, Ref<Object>& value);

Component& ReadComponent(const FieldSource& source, bool (*matches)(Component&), const std::type_info& type);

/// The path of the object that carries the component.
template <std::derived_from<Component> T>
void ReadField(const FieldSource& source, Ref<T>& value) {
    const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    value = static_cast<T&>(ReadComponent(source, matches, typeid(T)));
}

template <class T>
void ReadField(const FieldSource& source, std::vector<T>& values) {
    values.clear();
    for (Json& element : source.json.Elements()) ReadField(source.With(std::move(element)), values.emplace_back());
}

/// An enumeration is written by name. Give its names, in the order of the values from 0, beside it:
///     constexpr const char* EnumNames(Side) { return "Left Right Never=100"; }
int ReadEnum(const FieldSource& source, std::string_view names);

template <class E>
requires std::is_enum_v<E>
void ReadField(const FieldSource& source, E& value) { value = static_cast<E>(ReadEnum(source, EnumNames(E{}))); }

/// Which copy stands for which original, while a tree of objects is copied.
using Counterparts = std::map<Handle, Tracked*>;

/// Points the references in a copied value to the copies of their targets.
template <class T>
void Remap(T& /*value*/, const Counterparts& /*copies*/) {}

template <class T>
void Remap(Ref<T>& value, const Counterparts& copies) {
    if (const auto copy = copies.find(value.Id()); copy != copies.end()) value = static_cast<T*>(copy->second);
}

template <class T>
void Remap(std::vector<T>& values, const Counterparts& copies) {
    for (T& value : values) Remap(value, copies);
}

}  // namespace hall
