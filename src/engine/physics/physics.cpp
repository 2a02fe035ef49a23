#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

constexpr float kStepSeconds = 1.0F / 60;

bool Holds(const std::vector<Collider*>& colliders, const Collider& collider) {
    return std::ranges::find(colliders, &collider) != colliders.end();
}

void Tell(Collider& collider, void (TriggerListener::*hook)(Collider&), Collider& other) {
    const std::vector<Component*> components = collider.Self().Components();
    for (Component* component : components) {
        auto* listener = As<TriggerListener>(component);
        if (listener && component->IsAlive() && component->IsEnabled()) Guarded([&] { (listener->*hook)(other); });
    }
}

}  // namespace

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

void Physics::Step(float seconds) {
    // Rounded, not floored: frames that wobble round a sixtieth then get exactly one step each, and falls look smooth.
    for (owed_ += seconds; owed_ > kStepSeconds / 2; owed_ -= kStepSeconds) {
        simulation_->Step(kStepSeconds, bodies_, colliders_);
        UpdateContacts();
    }
}

void Physics::Add(Collider& collider) {
    if (Holds(colliders_, collider)) return;
    collider.serial_ = ++lastSerial_;
    collider.moved_ = true;
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    while (!collider.touching_.empty()) Part(collider, *collider.touching_.back());
}

void Physics::Add(RigidBody& body) {
    body.serial_ = ++lastSerial_;
    bodies_.push_back(&body);
}

void Physics::Remove(RigidBody& body) { std::erase(bodies_, &body); }

void Physics::UpdateContacts() {
    std::vector<Pair> parted;
    std::vector<Pair> met;
    FindChanges(parted, met);
    // Listeners may hide or destroy anything, so each pair is looked at again when its turn comes.
    for (const auto& [one, other] : parted) {
        if (one && other && Holds(one->touching_, *other)) Part(*one, *other);
    }
    for (const auto& [one, other] : met) {
        if (one && other && one->IsRunning() && other->IsRunning()) Meet(*one, *other);
    }
}

// Two colliders that both lie still can neither meet nor part, so a heap of landed candies costs next to nothing.
void Physics::FindChanges(std::vector<Pair>& parted, std::vector<Pair>& met) {
    for (Collider* collider : colliders_) Guarded([collider] { collider->WorldShape(); });
    for (Collider* mover : colliders_) {
        if (!mover->moved_) continue;
        mover->moved_ = false;
        // A pair of movers is left to the later of the two.
        for (Collider* other : mover->touching_) {
            if (!other->moved_ && !mover->world_.Overlaps(other->world_)) parted.push_back({mover, other});
        }
        for (Collider* other : colliders_) {
            if (other->moved_ || !mover->world_.Bounds().Overlaps(other->world_.Bounds())) continue;
            if (!(mover->isTrigger || other->isTrigger) || &mover->Self() == &other->Self()) continue;
            if (!Holds(mover->touching_, *other) && mover->world_.Overlaps(other->world_)) {
                met.push_back({mover, other});
            }
        }
    }
}

void Physics::Meet(Collider& one, Collider& other) {
    one.touching_.push_back(&other);
    other.touching_.push_back(&one);
    Tell(one, &TriggerListener::OnTriggerEnter, other);
    // Unless the first listener has parted them already: an enter must never follow its own exit.
    if (Holds(other.touching_, one)) Tell(other, &TriggerListener::OnTriggerEnter, one);
}

void Physics::Part(Collider& one, Collider& other) {
    std::erase(one.touching_, &other);
    std::erase(other.touching_, &one);
    Tell(one, &TriggerListener::OnTriggerExit, other);
    Tell(other, &TriggerListener::OnTriggerExit, one);
}

}  // namespace hall
