/*
 * Declares the one call that adds the taco's components to a ComponentTypes table.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddTacoComponents(ComponentTypes& types);

}  // namespace hall
