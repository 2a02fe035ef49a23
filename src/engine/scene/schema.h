#pragma once

#include <any>
#include <memory>

#include "engine/scene/field.h"

namespace hall {

/// A field as the template reader and the copier see it. The untyped pointers are to a `Component`, or to a record.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const FieldSource&)> read;
    std::function<void(const void* from, void* to, const Counterparts&)> copy;
    /// Set for events, in place of the other two.
    std::function<void(void* self, const Action<>& handler)> subscribe;
};

/// A method that a template or a message can name. It isn't called when the argument is of another type.
struct HandlerInfo {
    std::string name;
    std::function<void(Component& self, const std::any& argument)> call;
};

struct Members {
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    /// Throws a `Fault` when there is no such field.
    const FieldInfo& FieldNamed(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
};

template <class T>
const Members& MembersOf();

/// How a class tells templates what they may set and call:
///
///     void Oven::Describe(Schema<Oven>& schema) {
///         schema.Field("heat", &Oven::heat).Field("onDone", &Oven::onDone).Handler("Open", &Oven::Open);
///     }
///
/// A class without a `Describe` of its own has its base's. One with its own calls `Inherit<Base>()`.
/// A copy of an object gets the described fields as they are at that moment, and nothing else.
template <class T>
class Schema {
public:
    template <class Base>
    Schema& Inherit() {
        const Members& base = MembersOf<Base>();
        members.fields.insert(members.fields.end(), base.fields.begin(), base.fields.end());
        members.handlers.insert(members.handlers.end(), base.handlers.begin(), base.handlers.end());
        return *this;
    }

    template <class Value, class Class>
    Schema& Field(const char* name, Value Class::*member) {
        members.fields.push_back({
            .name = name,
            .read = [member](void* self, const FieldSource& source) { ReadField(source, Cast(self).*member); },
            .copy = [member](const void* from, void* to,
                             const Counterparts& copies) { Remap(Cast(to).*member = Cast(from).*member, copies); },
        });
        return *this;
    }

    /// A template ties an event to a handler by name. The handler takes the sending component, or nothing.
    template <class... Args, class Class>
    Schema& Field(const char* name, Event<Args...> Class::*event) {
        members.fields.push_back({.name = name, .subscribe = [event](void* self, const Action<>& handler) {
                                      (Cast(self).*event).Add(handler.Owner(), [handler](Args...) { handler(); });
                                  }});
        return *this;
    }

    /// A field behind a getter and a setter. The setter runs before the component wakes.
    template <class Getter, class Setter>
    Schema& Property(const char* name, Getter get, Setter set) {
        using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
        const auto read = [set](void* self, const FieldSource& source) {
            Value value{};
            ReadField(source, value);
            std::invoke(set, Cast(self), std::move(value));
        };
        const auto copy = [get, set](const void* from, void* to, const Counterparts& copies) {
            Value value = std::invoke(get, Cast(from));
            Remap(value, copies);
            std::invoke(set, Cast(to), std::move(value));
        };
        members.fields.push_back({.name = name, .read = read, .copy = copy});
        return *this;
    }

    template <class Class>
    Schema& Handler(const char* name, void (Class::*method)()) {
        members.handlers.push_back({name, [method](Component& self, const std::any&) { (Cast(&self).*method)(); }});
        return *this;
    }

    /// The argument is an `Object&`, a reference to a component, or a value.
    template <class Class, class Argument>
    Schema& Handler(const char* name, void (Class::*method)(Argument)) {
        members.handlers.push_back({name, [method](Component& self, const std::any& packed) {
                                        if (auto* argument = Unpack<std::decay_t<Argument>>(packed)) {
                                            (Cast(&self).*method)(*argument);
                                        }
                                    }});
        return *this;
    }

    Members members;

private:
    static T& Cast(const void* self) {
        using Root = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return *static_cast<T*>(static_cast<Root*>(const_cast<void*>(self)));
    }

    template <class Argument>
    static auto* Unpack(const std::any& packed) {
        if constexpr (std::derived_from<Argument, Tracked>) {
            Tracked* const* tracked = std::any_cast<Tracked*>(&packed);
            return tracked ? dynamic_cast<Argument*>(*tracked) : nullptr;
        } else {
            return std::any_cast<Argument>(&packed);
        }
    }
};

template <class Described>
Members CollectMembers(void (*describe)(Schema<Described>&)) {
    Schema<Described> schema;
    describe(schema);
    return std::move(schema.members);
}

template <class T>
const Members& MembersOf() {
    static const Members members = CollectMembers(&T::Describe);
    return members;
}

/// A plain record with a `Describe` can be a field too. It is written as a JSON object.
template <class Record>
requires requires(Schema<Record>& schema) { Record::Describe(schema); }
void ReadField(const FieldSource& source, Record& record) {
    for (auto& [name, value] : source.json.Members()) {
        MembersOf<Record>().FieldNamed(name).read(&record, source.With(std::move(value)));
    }
}

struct ComponentType {
    std::unique_ptr<Component> (*make)();
    const Members& (*members)();
};

template <std::derived_from<Component> T>
inline constexpr ComponentType kComponentType{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                              &MembersOf<T>};

}  // namespace hall
