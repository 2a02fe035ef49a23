#pragma once

#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/schema.h"

namespace hall {

/// A thing in the scene: a name, a place in the tree and in the world, and the components that make it something.
/// The scene owns it. A plain pointer or reference is good until the frame ends; keep a `Ref` for longer.
class Object final : public Tracked {
public:
    /// A new, empty, active object.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A copy of this object and all below it, with the same local placement and active state.
    /// References inside the copied tree point to the copies.
    Object& Copy(Object* parent) const;

    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// Lets the tree that this object belongs to outlive scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    Layer layer;

    // The tree. Later children are drawn over earlier ones on the canvas.

    Object* Parent() const { return parent_; }
    /// Copy the list before walking it if the walk adds, moves or destroys children at once.
    const std::vector<Object*>& Children() const { return children_; }
    enum class Keep { World, Local };
    void SetParent(Object* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsWithin(const Object& ancestor) const;

    /// The object at a path like "cakecup/flavor" or "../other", active or not; null when there is none.
    Object* Find(std::string_view path) const;
    /// The same, but throws a `Fault` when there is none.
    Object& Child(std::string_view path) const;
    /// The names from the root down, for messages.
    std::string Path() const;

    // Activity.

    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Its own switch and all those above it.
    bool IsActive() const { return active_; }

    // Placement. Rotations are degrees, anticlockwise. Depth is the rarely used third coordinate.

    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float localDepth = 0;
    float depthScale = 1;

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const { return parent_ ? parent_->Rotation() + rotation_ : rotation_; }
    void SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }
    Vec2 Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }
    float Depth() const { return parent_ ? parent_->Depth() + localDepth : localDepth; }
    void SetDepth(float depth) { localDepth = parent_ ? depth - parent_->Depth() : depth; }

    /// From this object's own space to the world.
    const Affine& ToWorld() const;

    // Components.

    /// The new component wakes at once if the object is active.
    template <class T>
    T& Add() {
        Component& component = Attach(kComponentType<T>);
        component.Settle();
        return static_cast<T&>(component);
    }

    const std::vector<Component*>& Components() const { return components_; }

    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* TryGet() const {
        for (Component* component : components_) {
            if (T* found = As<T>(component)) return found;
        }
        return nullptr;
    }
    /// The same, but throws a `Fault` when there is none.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& Get(std::string_view path) const {
        return Child(path).Get<T>();
    }
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T>
    T* FindUpwards() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->FindUpwards<T>();
    }
    /// Every `T` on this object and below it, active or not, parents first.
    template <class T>
    std::vector<T*> AllWithin() const {
        std::vector<T*> all;
        for (Component* component : ComponentsWithin()) {
            if (T* found = As<T>(component)) all.push_back(found);
        }
        return all;
    }

    // Messages go to every component here that describes a handler of that name and argument type.
    // An inactive object hears none.

    void Send(std::string_view message) { Deliver(message, {}); }
    template <class Argument>
    void Send(std::string_view message, Argument&& argument) {
        if constexpr (std::derived_from<std::decay_t<Argument>, Tracked>) {
            Deliver(message, static_cast<Tracked*>(&argument));
        } else {
            Deliver(message, std::forward<Argument>(argument));
        }
    }

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    Object() = default;
    std::vector<Object*>& Siblings() const;
    Component& Attach(const ComponentType& type);
    std::vector<Component*> ComponentsWithin() const;
    void Deliver(std::string_view message, const std::any& argument);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Moved();
    void RetireTree();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;

    Vec2 position_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    mutable Affine toWorld_;
    mutable bool moved_ = true;

    bool activeSelf_ = true;
    bool active_ = false;
    bool kept_ = false;
    bool ending_ = false;
};

}  // namespace hall
