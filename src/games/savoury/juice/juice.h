/*
 * Declares the one call that registers the juice's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddJuiceComponents(ComponentTypes& types);

}  // namespace hall
