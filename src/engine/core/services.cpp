/*
 * Holds the one current set of services and takes it down in reverse order of creation. `Keep`
 * enters each service twice: by slot for quick lookup, and by age, where it is owned.
 */
#include "engine/core/services.h"

#include "engine/core/fault.h"
#include "engine/core/type_name.h"

namespace hall {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services() {
    if (current) throw Fault("A run is under way already");
    current = this;
}

Services::~Services() {
    // The entry leaves the list before its service dies, so a destructor may still make a service,
    // which this loop then ends too. `current` stays set until the last is gone, so destructors
    // can reach older services.
    while (!byAge_.empty()) {
        Entry youngest = std::move(byAge_.back());
        byAge_.pop_back();
        youngest.service.reset();
        bySlot_[youngest.slot] = nullptr;
    }
    current = nullptr;
}

Services& Services::Current() {
    if (!current) throw Fault("No run is under way");
    return *current;
}

size_t Services::NextSlot() {
    static size_t count = 0;
    return count++;
}

void Services::ThrowMissing(const std::type_info& type) { throw Fault("The run has no ", TypeName(type)); }

void Services::Keep(size_t slot, std::shared_ptr<void> service) {
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
    bySlot_[slot] = service.get();
    byAge_.push_back({slot, std::move(service)});
}

}  // namespace hall
