#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace hall {

/// Makes trees of objects, from a template or from another tree. They come back complete but still asleep.
class TreeBuilder {
public:
    static Object& Build(const Template& recipe, Object* parent);
    static Object& Copy(const Object& original, Object* parent);

private:
    /// Fields wait until the whole tree stands, since they may point anywhere in it.
    struct Unread {
        Component* component;
        std::string typeName;
        Json fields;
    };

    explicit TreeBuilder(const Template& recipe) : recipe_(recipe) {}

    Object& BuildObject(const Json& json, Object* parent);
    void ReadKey(Object& object, const std::string& key, const Json& value);
    void ReadComponentField(Component& component, const std::string& name, const Json& value) const;
    template <class Work>
    void Reporting(const Object& object, std::string_view what, Work work) const;

    static Component::Binding FindBinding(const FieldInfo& event, const FieldSource& source);
    static void Bind(Component& sender, const Component::Binding& binding);
    static Object& CopyObject(const Object& original, Object* parent, Counterparts& copies);

    const Template& recipe_;
    Object* root_ = nullptr;
    std::vector<Unread> unread_;
};

}  // namespace hall
