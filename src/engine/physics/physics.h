#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace hall {

class Collider;
class RigidBody;
class Simulation;

/// Keeps the run's live colliders and bodies, lets the bodies fall, and tells colliders whom they meet.
class Physics {
public:
    Physics();
    ~Physics();

    /// As many fixed steps as fit the frame best.
    void Step(float seconds);

    const std::vector<Collider*>& Colliders() const { return colliders_; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

private:
    struct Pair {
        Ref<Collider> one;
        Ref<Collider> other;
    };

    void UpdateContacts();
    void FindChanges(std::vector<Pair>& parted, std::vector<Pair>& met);
    static void Meet(Collider& one, Collider& other);
    static void Part(Collider& one, Collider& other);

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::unique_ptr<Simulation> simulation_;
    uint64_t lastSerial_ = 0;
    float owed_ = 0;
};

}  // namespace hall
