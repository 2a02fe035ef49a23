/*
 * Keeps the tree of objects consistent while they are moved, switched on and off, messaged and
 * destroyed. Activity and world transforms are cached in each object: a change to a parent spreads
 * down the tree, to set the new activity at once but only to mark transforms for recomputing when
 * next read. Hooks and handlers can change the tree they are called from, so the walks that call
 * them work on copied lists. Destruction ends components first, then unlinks and retires the tree,
 * and leaves the memory to the scene.
 */
#include "engine/scene/object.h"

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_builder.h"

namespace hall {

// A new object starts out inactive, so the refresh is what switches it on, or leaves it off under
// an inactive parent.
Object& Object::Create(std::string name, Object* parent) {
    Object& object = Service<Scene>().NewObject(std::move(name), parent);
    object.RefreshActivity();
    return object;
}

Object& Object::Copy(Object* parent) const {
    Object& copy = TreeBuilder::Copy(*this, parent);
    copy.RefreshActivity();
    return copy;
}

// Only queues the object for `Scene::DestroyDoomed`. Queueing it twice does no harm, since
// `DestroyNow` ignores the second call.
void Object::Destroy() { Service<Scene>().doomedObjects_.emplace_back(this); }

void Object::DestroyNow() {
    if (std::exchange(ending_, true)) return;
    // Hooks may add components on the way out, and those must end too.
    for (bool ended = true; std::exchange(ended, false);) {
        // Each pass walks a fresh list, and the loop stops after a pass that met no component that
        // was not yet ending. A component added by a hook in the first pass is thus ended in the
        // second.
        for (Component* component : ComponentsWithin()) {
            ended |= !component->ending_;
            component->End();
        }
    }
    // Only the top object leaves its sibling list. Those below stay linked to their parents, and
    // the whole tree is retired together.
    std::erase(Siblings(), this);
    RetireTree();
    Service<Scene>().hasRemains_ = true;
}

// Sets `ending_` on descendants too, since `DestroyNow` ran only on the top object; a later call
// on one of them then returns at once.
void Object::RetireTree() {
    for (Component* component : components_) component->Retire();
    for (Object* child : children_) child->RetireTree();
    ending_ = true;
    active_ = false;
    Retire();
}

void Object::DestroyChildren() {
    // Queueing leaves `children_` unchanged, so this walk needs no copy.
    for (Object* child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
    kept_ = true;
    // The mark must reach the root, because a scene load looks at `kept_` on roots alone.
    if (parent_) parent_->KeepAcrossScenes();
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : Service<Scene>().roots_; }

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_ || ending_) return;
    if (parent && !parent->IsAlive()) throw Fault(Path(), " can't move under something destroyed");
    if (parent && parent->IsWithin(*this)) throw Fault(Path(), " can't move under itself");

    // World values are worked out through `parent_`, so they must be read before the link changes.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    const float depth = Depth();

    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    // The cached transform still belongs to the old parent, and `SetPosition` may find the local
    // position unchanged and mark nothing, so the tree is marked here.
    Moved();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetDepth(depth);
        const Vec2 above = parent ? parent->Scale() : Vec2{1, 1};
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
        // on either axis there is nothing to divide by, and the local scale stays as it was.
        if (above.x != 0 && above.y != 0) SetLocalScale(scale / above);
    }
    for (Component* component : std::vector(components_)) component->OnReparented();
    // Activity depends on the parent: an active object moved under a hidden one goes inactive
    // here.
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    // The object is taken out first, so the index counts places among the others: in A, B, C,
    // moving A to 1 gives B, A, C. An index past the end puts it last. An object already out of
    // the list is not put back.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Takes one step and recurses on the rest: "../other" goes to the parent, then looks for "other"
// there. An empty step or "." stays put, so a leading slash has no effect here. Above a root there
// is null, and among children of the same name the first wins.
Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    Object* next = const_cast<Object*>(this);
    if (step == "..") {
        next = parent_;
    } else if (!step.empty() && step != ".") {
        const auto child = std::ranges::find(children_, step, &Object::name);
        next = child == children_.end() ? nullptr : *child;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Object& Object::Child(std::string_view path) const {
    Object* child = Find(path);
    if (!child) throw Fault(Path(), " has nothing at \"", path, "\"");
    return *child;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole tree changes before any hook runs, so a waking parent finds its children active.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->Settle();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && IsAlive() && (!parent_ || parent_->active_);
    // Children depend only on their own switches and this result, so an unchanged result ends the
    // walk. Hiding a child of a hidden parent therefore calls no hooks.
    if (std::exchange(active_, active) == active) return;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Object* child : children_) child->SpreadActivity(affected);
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) Moved();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) Moved();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) Moved();
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(position) : position);
}

const Affine& Object::ToWorld() const {
    // Asking the parent first brings all the ancestors up to date, which keeps the rule that
    // `Moved` relies on.
    if (std::exchange(moved_, false)) {
        const Affine local = Affine::Of(position_, rotation_, scale_);
        toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    }
    return toWorld_;
}

void Object::Moved() {
    // A child can only be up to date when its parent is, so the walk may stop at what is marked already.
    if (std::exchange(moved_, true)) return;
    for (Object* child : children_) child->Moved();
}

// Links the component but doesn't wake it; `Add` settles it afterwards. An object that is ending
// but not yet retired still accepts components.
Component& Object::Attach(const ComponentType& type) {
    if (!IsAlive()) throw Fault("A component can't be added to the destroyed ", Path());
    Component& component = *Service<Scene>().components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    components_.push_back(&component);
    return component;
}

std::vector<Component*> Object::ComponentsWithin() const {
    std::vector<Component*> all;
    // The lambda has no name for itself inside its body, so it is passed along as `again`. An
    // object's own components come before those of its children.
    const auto collect = [&all](const Object& object, const auto& again) -> void {
        all.insert(all.end(), object.components_.begin(), object.components_.end());
        for (const Object* child : object.children_) again(*child, again);
    };
    collect(*this, collect);
    return all;
}

void Object::Deliver(std::string_view message, const std::any& argument) {
    if (!active_) return;
    // Components added by a handler miss this message, and those destroyed by one are skipped.
    // Activity is checked once, so hiding the object halfway doesn't cut the delivery short.
    for (Component* component : std::vector(components_)) {
        if (!component->IsAlive()) continue;
        if (const HandlerInfo* handler = component->type_->members().FindHandler(message)) {
            handler->call(*component, argument);
        }
    }
}

void Object::ThrowMissing(const std::type_info& type) const { throw Fault(Path(), " has no ", TypeName(type)); }

}  // namespace hall
