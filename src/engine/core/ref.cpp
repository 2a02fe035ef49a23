/*
 * Gives each `Tracked` a slot in one shared table and checks handles against it. The constructor
 * takes a vacant slot, `Resolve` compares generations, and `Retire` empties the slot under a new
 * generation, so older handles no longer match when it is reused.
 */
#include "engine/core/ref.h"

#include <vector>

#include "engine/core/fault.h"
#include "engine/core/type_name.h"

namespace hall {
namespace {

struct Slot {
    Tracked* tenant = nullptr;
    // Starts at 1, so that the default handle {0, 0} does not match slot 0's first tenant.
    uint32_t generation = 1;
};

// The table outlasts every run, so a handle kept from an earlier run reads as none too.
constinit std::vector<Slot> slots;
constinit std::vector<uint32_t> vacant;

}  // namespace

Tracked::Tracked() {
    if (vacant.empty()) {
        vacant.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const uint32_t index = vacant.back();
    vacant.pop_back();
    slots[index].tenant = this;
    handle_ = {index, slots[index].generation};
}

Tracked::~Tracked() { Retire(); }

Tracked* Tracked::Resolve(Handle handle) {
    const bool current = handle.index < slots.size() && slots[handle.index].generation == handle.generation;
    return current ? slots[handle.index].tenant : nullptr;
}

void Tracked::Retire() {
    // The destructor retires again after an early `Retire`; without this test the index would
    // become vacant twice and two objects would share it.
    if (!IsAlive()) return;
    slots[handle_.index] = {nullptr, handle_.generation + 1};
    vacant.push_back(handle_.index);
}

void ThrowDeadRef(const std::type_info& type) { throw Fault("Used a ", TypeName(type), " that is unset or destroyed"); }

}  // namespace hall
