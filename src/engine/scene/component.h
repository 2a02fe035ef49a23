#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace hall {

class Object;
struct ComponentType;
struct FieldInfo;
struct HandlerInfo;
template <class T>
class Schema;

/// A piece of behaviour on a scene object. Subclasses override the hooks they need, and tell templates about their
/// fields and handlers in a static `Describe` (see schema.h). A constructor sees neither its object nor those fields.
class Component : public Tracked {
public:
    static void Describe(Schema<Component>&) {}

    /// The object that this component is on.
    Object& Self() const { return *object_; }
    /// The object at a path below that one. Throws a `Fault` when there is none.
    Object& Child(std::string_view path) const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return running_; }

    /// Takes this component off its object at the end of the frame.
    void Remove();
    void RemoveNow();

    /// Runs the routine up to its first wait. It can start, and goes on, only while the object is active.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// A delayed call with a name to cancel it by. It outlasts deactivation, but not the component.
    void CallLater(std::string name, float seconds, Action<> call);
    void CancelCall(std::string_view name);

    /// Raised after `OnDisabled`, for members that must end when their component is hidden or destroyed.
    Event<> stopped;

protected:
    /// Once, when the object is first active: inside instantiation or activation, enabled or not.
    virtual void Wake() {}
    virtual void OnEnabled() {}
    /// Once, before the first update, so whoever made the object can set fields in between.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Disabled, deactivated, or about to be destroyed.
    virtual void OnDisabled() {}
    /// Only for a component that woke. Its object and the children are still there.
    virtual void OnDestroyed() {}
    /// The game's window gained or lost the focus.
    virtual void OnFocus(bool /*focused*/) {}
    /// The object has a new parent. Also told to components that have not woken.
    virtual void OnReparented() {}

private:
    friend class Object;
    friend class Scene;
    friend class TreeBuilder;

    /// An event that a template tied to a handler, remembered so that a copy can be tied the same way.
    struct Binding {
        const FieldInfo* event;
        Ref<Component> target;
        const HandlerInfo* handler;
    };

    /// Calls whichever hooks are due after a change of activity.
    void Settle();
    void SetRunning(bool running);
    void End();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<Binding> bindings_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool hasRoutines_ = false;
};

namespace detail {

/// Whether components of a type are of another, for the types asked about last, each in the slot that it falls in.
class KindMemory {
public:
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    Slot& For(const std::type_info& type) {
        return slots_[reinterpret_cast<std::uintptr_t>(&type) / alignof(std::type_info) % slots_.size()];
    }

private:
    std::array<Slot, 64> slots_{};
};

}  // namespace detail

/// `dynamic_cast<T*>` for components. The library's compares the names of types as it climbs, and the engine asks
/// often enough, every frame, for that to show; but the answer depends only on the component's own type, so it is
/// remembered for each type.
template <class T>
T* As(Component* component) {
    if (!component) return nullptr;
    thread_local detail::KindMemory memory;
    const std::type_info& type = typeid(*component);
    detail::KindMemory::Slot& slot = memory.For(type);
    if (slot.type != &type) slot = {&type, dynamic_cast<T*>(component) != nullptr};
    if (!slot.is) return nullptr;
    if constexpr (std::derived_from<T, Component>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
const T* As(const Component* component) {
    return As<const T>(const_cast<Component*>(component));
}

}  // namespace hall
