#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace hall {

/// The one owner of all objects and components of a run. Components are called in the order they were made.
class Scene {
public:
    const std::vector<Object*>& Roots() const { return roots_; }

    /// The first `T` on an active object, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (!component->IsAlive() || !component->Self().IsActive()) continue;
            if (T* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }
    /// The first active object of that name, or null.
    Object* FindObject(std::string_view name) const;

    /// At the end of the frame, replaces everything that is not kept across scenes with the children of the scene's
    /// template. The last request of a frame wins. A scene that can't be loaded ends the run: there is nothing else
    /// to show.
    void Load(std::string name) { pendingLoad_ = std::move(name); }
    /// The scene loaded last.
    const std::string& Name() const { return name_; }
    /// Where `Load` finds a scene's template. It gives null, and says why, when there is none.
    std::function<TemplatePtr(const std::string& name)> sceneSource;
    /// Raised when the old scene is gone, before the new one wakes.
    Event<> onReplaced;
    /// Raised when the new scene has woken.
    Event<> onLoaded;

    // The run's part.

    void StartComponents();
    void Update();
    void LateUpdate();
    void SetFocus(bool focused);
    /// Deferred destruction, then a pending load.
    void EndFrame();
    void DestroyAll();

private:
    friend class Component;
    friend class Object;
    friend class TreeBuilder;

    Object& NewObject(std::string name, Object* parent);
    void CallStarted(void (Component::*hook)());
    void DestroyDoomed();
    void LoadNow(const std::string& name);
    void FreeRemains();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Object*> roots_;

    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    bool hasRemains_ = false;

    std::string name_;
    std::optional<std::string> pendingLoad_;
};

/// The one live `T` of the scene. Throws a `Fault` when there is none.
template <class T>
T& TheOne() {
    T* found = Service<Scene>().Find<T>();
    if (!found) ThrowDeadRef(typeid(T));
    return *found;
}

}  // namespace hall
