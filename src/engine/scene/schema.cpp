/*
 * Looks up described fields and handlers by exact name. The search runs in the order they were
 * registered, so the first of two equal names wins.
 */
#include "engine/scene/schema.h"

#include "engine/core/fault.h"

namespace hall {

const FieldInfo& Members::FieldNamed(std::string_view name) const {
    std::string known;
    for (const FieldInfo& field : fields) {
        if (field.name == name) return field;
    }
    // Each name brings its own leading space, so the list can follow the message's colon directly.
    for (const FieldInfo& field : fields) known += ' ' + field.name;
    throw Fault("unknown field \"", name, "\"; there are:", known);
}

const HandlerInfo* Members::FindHandler(std::string_view name) const {
    for (const HandlerInfo& handler : handlers) {
        if (handler.name == name) return &handler;
    }
    return nullptr;
}

}  // namespace hall
