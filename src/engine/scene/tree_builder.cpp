/*
 * Makes object trees in two passes, first the objects with their components and then the
 * components' fields, both from a template and from a live tree. Build lets BuildObject recurse
 * while ReadKey queues component JSON in unread_, then reads that queue. Copy has CopyObject fill
 * a map from original ids to copies, then uses it to redirect what fields and event bindings refer
 * to. Both paths tie events to handlers through Bind. A Fault in a template is logged by
 * Reporting, and building goes on.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace hall {
namespace {

// An empty list gives nothing to work on; anything that isn't a list becomes a list of one.
std::vector<Json> OneOrMany(const Json& json) { return json.IsArray() ? json.Elements() : std::vector{json}; }

template <class Value>
Value Read(const FieldSource& source) {
    Value value{};
    ReadField(source, value);
    return value;
}

}  // namespace

// Calls nest, and the innermost one takes the Fault, so a bad key doesn't stop its siblings.
// Whatever the work did before it threw stays done. Other exceptions pass through.
template <class Work>
void TreeBuilder::Reporting(const Object& object, std::string_view what, Work work) const {
    try {
        work();
    } catch (const Fault& fault) {
        LogError("Template ", recipe_.Name(), ", ", object.Path(), ", ", what, ": ", fault.what());
    }
}

Object& TreeBuilder::Build(const Template& recipe, Object* parent) {
    TreeBuilder builder(recipe);
    Object& root = builder.BuildObject(recipe.Tree(), parent);
    // The queue holds a parent's components before its children's. Each field is reported by
    // itself, so a bad value costs that field and not the whole component.
    for (const Unread& unread : builder.unread_) {
        for (const auto& field : unread.fields.Members()) {
            builder.Reporting(unread.component->Self(), unread.typeName + '.' + field.first,
                              [&] { builder.ReadComponentField(*unread.component, field.first, field.second); });
        }
    }
    return root;
}

Object& TreeBuilder::BuildObject(const Json& json, Object* parent) {
    // Only the root starts with the recipe's name, as root_ is still null at that point. It must
    // be set before any key is read, because ReadKey dereferences it.
    Object& object = Service<Scene>().NewObject(root_ ? "" : recipe_.Name(), parent);
    if (!root_) root_ = &object;

    // A Fault that no inner Reporting catches, such as one from the name, skips the rest of this
    // object with its children; the object itself stays in the tree.
    Reporting(object, "object", [&] {
        if (json.Has("name")) object.name = json["name"].AsText();
        for (const auto& member : json.Members()) {
            if (member.first == "name" || member.first == "children") continue;
            Reporting(object, member.first, [&] { ReadKey(object, member.first, member.second); });
        }
        if (!json.Has("children")) return;
        for (const Json& child : json["children"].Elements()) BuildObject(child, &object);
    });
    return object;
}

void TreeBuilder::ReadKey(Object& object, const std::string& key, const Json& value) {
    const FieldSource source{value, object, *root_};
    if (key == "tag") {
        object.tag = value.String();
    } else if (key == "layer") {
        object.layer = Layer(value.String());
    } else if (key == "active") {
        // Written straight to the member and not through SetActive, which Template::Instantiate
        // calls once the tree is complete.
        object.activeSelf_ = value.Bool();
    } else if (key == "position") {
        object.SetLocalPosition(Read<Vec2>(source));
    } else if (key == "rotation") {
        object.SetLocalRotation(value.Float());
    } else if (key == "scale") {
        object.SetLocalScale(Read<Vec2>(source));
    } else if (key == "depth") {
        object.localDepth = value.Float();
    } else if (const ComponentType* type = Service<ComponentTypes>().Find(key)) {
        // A list is attached item by item: with {}, 3, {} the first component is made and queued,
        // 3 throws, and the last is never reached.
        for (const Json& fields : OneOrMany(value)) {
            if (!fields.IsObject()) throw Fault("expected the component's fields but found ", fields.Dump());
            unread_.push_back({&object.Attach(*type), key, fields});
        }
    } else {
        throw Fault("unknown component");
    }
}

// "enabled" is taken before the schema is asked, so a described field of that name would not be
// reached from a template. A field without a read function is an event, and its value names one or
// more handlers.
void TreeBuilder::ReadComponentField(Component& component, const std::string& name, const Json& value) const {
    if (name == "enabled") {
        component.enabled_ = value.Bool();
        return;
    }
    const FieldSource source{value, component.Self(), *root_};
    const FieldInfo& field = component.type_->members().FieldNamed(name);
    if (field.read) {
        field.read(&component, source);
        return;
    }
    for (const Json& handler : OneOrMany(value)) Bind(component, FindBinding(field, source.With(handler)));
}

// "Open" has one piece, so the search starts at the source's object and climbs through its
// parents; the nearest object wins, then the earlier component. "door:Open" looks only at the
// object that "door" leads to, since the loop's step then gives null.
Component::Binding TreeBuilder::FindBinding(const FieldInfo& event, const FieldSource& source) {
    const std::vector<std::string> pathAndName = Split(source.json.String(), ':');
    const std::string& name = pathAndName.back();
    const bool hasPath = pathAndName.size() > 1;

    Object* object = hasPath ? &source.At(pathAndName.front()) : &source.object;
    for (; object; object = hasPath ? nullptr : object->Parent()) {
        for (Component* component : object->Components()) {
            if (const HandlerInfo* handler = component->type_->members().FindHandler(name)) {
                return {&event, component, handler};
            }
        }
    }
    throw Fault("unknown handler \"", source.json.String(), "\"");
}

void TreeBuilder::Bind(Component& sender, const Component::Binding& binding) {
    Component* target = binding.target.Get();
    if (!target) return;
    // Kept on the sender so that Copy can repeat the binding for the sender's copy.
    sender.bindings_.push_back(binding);
    const auto call = [&sender, target, handler = binding.handler] {
        // The sender has to be packed as a Tracked*. Schema's Unpack asks std::any for exactly
        // that type, and a Component* would not match.
        handler->call(*target, static_cast<Tracked*>(&sender));
    };
    binding.event->subscribe(&sender, Action<>(target, call));
}

Object& TreeBuilder::Copy(const Object& original, Object* parent) {
    // A parent inside the original would gain the copy as a child while CopyObject is still
    // walking those children.
    if (parent && parent->IsWithin(original)) throw Fault(original.Path(), " can't be copied into itself");
    const std::vector<Component*> originals = original.ComponentsWithin();
    Counterparts copies;
    Object& root = CopyObject(original, parent, copies);

    for (const Component* from : originals) {
        // at() throws for an id that CopyObject didn't record, so CopyObject must cover every
        // component that ComponentsWithin lists.
        auto& to = static_cast<Component&>(*copies.at(from->Id()));
        to.enabled_ = from->enabled_;
        for (const FieldInfo& field : from->type_->members().fields) {
            // Events have no copy function; their bindings are repeated below.
            if (field.copy) field.copy(from, &to, copies);
        }
        // Taken by value, so Remap redirects this binding and leaves the original's alone. Bind
        // then subscribes for the new sender and records the binding there.
        for (Component::Binding binding : from->bindings_) {
            Remap(binding.target, copies);
            Bind(to, binding);
        }
    }
    return root;
}

Object& TreeBuilder::CopyObject(const Object& original, Object* parent, Counterparts& copies) {
    Object& copy = Service<Scene>().NewObject(original.name, parent);
    copies[original.Id()] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf_ = original.activeSelf_;
    copy.SetLocalPosition(original.position_);
    copy.SetLocalRotation(original.rotation_);
    copy.SetLocalScale(original.scale_);
    copy.localDepth = original.localDepth;

    // The components are only created here. Copy fills them in once the map covers the whole tree,
    // as a field may refer to something copied later.
    for (const Component* component : original.components_) copies[component->Id()] = &copy.Attach(*component->type_);
    for (const Object* child : original.children_) CopyObject(*child, &copy, copies);
    return copy;
}

}  // namespace hall
