/*
 * Owns the objects and components and takes them through a frame: starting, updating, then
 * destroying, loading and freeing at its end. Hooks may create or doom things at any point, so new
 * components join the end of the list, and doomed ones wait in queues. Retired things keep their
 * memory until `FreeRemains`, which lets pointers held during a walk stay good.
 */
#include "engine/scene/scene.h"

#include <cstdlib>

#include "engine/run.h"
#include "engine/scene/tree_builder.h"

namespace hall {
namespace {

/// Takes the dead out of the list before freeing them, since their destructors may look at the scene.
template <class T>
void FreeDead(std::vector<std::unique_ptr<T>>& all) {
    // Moving the dead out leaves nulls, which are erased below. The destructors run when this
    // local list goes, after `all` is whole again.
    std::vector<std::unique_ptr<T>> dead;
    for (auto& thing : all) {
        if (!thing->IsAlive()) dead.push_back(std::move(thing));
    }
    std::erase(all, nullptr);
}

}  // namespace

Object* Scene::FindObject(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->IsActive() && object->name == name) return object.get();
    }
    return nullptr;
}

Object& Scene::NewObject(std::string name, Object* parent) {
    if (parent && !parent->IsAlive()) throw Fault(name, " can't be made under something destroyed");
    Object& object = *objects_.emplace_back(new Object);
    object.name = std::move(name);
    object.parent_ = parent;
    // `Siblings` picks the list by `parent_`, so the parent must be set first.
    object.Siblings().push_back(&object);
    return object;
}

// Hooks make components, so these walks go by index. Nothing leaves the list before the frame's end.

void Scene::StartComponents() {
    // A `Start` may set running a component that the walk has already passed, so passes repeat
    // until one starts nothing.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.started_ || !component.running_) continue;
            // Marked before the call, so that a hook that fails or leads back here can't start the
            // component twice.
            component.started_ = startedAny = true;
            Guarded([&] { component.Start(); });
        }
    }
}

void Scene::CallStarted(void (Component::*hook)()) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // A component made during this walk is reached but not yet started, so it gets no call
        // until `StartComponents` has run.
        if (component.started_ && component.running_) Guarded([&] { (component.*hook)(); });
    }
}

void Scene::Update() { CallStarted(&Component::Update); }

void Scene::LateUpdate() {
    // What appeared during this frame starts now, so that it is never drawn unstarted.
    StartComponents();
    CallStarted(&Component::LateUpdate);
}

void Scene::SetFocus(bool focused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running_) Guarded([&] { component.OnFocus(focused); });
    }
}

void Scene::EndFrame() {
    DestroyDoomed();
    // The request is cleared before loading, so a `Load` called by a hook of the new scene is kept
    // for the next frame's end.
    if (pendingLoad_) LoadNow(*std::exchange(pendingLoad_, std::nullopt));
    FreeRemains();
}

void Scene::DestroyAll() {
    while (!roots_.empty()) roots_.back()->DestroyNow();
    FreeRemains();
}

void Scene::DestroyDoomed() {
    // Hooks may doom more while a batch is handled. Each batch is swapped out first, so additions
    // land in a fresh queue and are dealt with before the frame ends.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Scene::LoadNow(const std::string& name) {
    const TemplatePtr recipe = sceneSource ? sceneSource(name) : nullptr;
    if (!recipe) {
        // Without a template the old scene stays standing. An exit status that was already set to
        // failure is not reported again.
        if (!std::exchange(Service<ExitRequest>().status, EXIT_FAILURE)) {
            LogError("The game can't go on: its scene \"", name, "\" is missing or damaged");
        }
        return;
    }
    // A copy, since `DestroyNow` takes each root out of `roots_`.
    for (Object* root : std::vector(roots_)) {
        if (!root->kept_) root->DestroyNow();
    }
    name_ = name;
    onReplaced();

    // The template's root is only a wrapper: its children become roots, and wake once they all stand.
    Object& wrapper = TreeBuilder::Build(*recipe, nullptr);
    std::vector<Component*> sleepers;
    // Emptying the wrapper's list keeps `DestroyNow` below from taking the children with it. Each
    // child loses its parent before its activity is worked out, as that reads `parent_`.
    for (Object* child : std::exchange(wrapper.children_, {})) {
        child->parent_ = nullptr;
        child->Moved();
        roots_.push_back(child);
        child->SpreadActivity(sleepers);
    }
    wrapper.DestroyNow();
    for (Component* component : sleepers) component->Settle();
    Guarded([this] { onLoaded(); });
}

void Scene::FreeRemains() {
    if (!std::exchange(hasRemains_, false)) return;
    // Components go first, while the objects they point to still exist.
    FreeDead(components_);
    FreeDead(objects_);
}

}  // namespace hall
