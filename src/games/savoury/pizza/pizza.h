/*
 * Declares the one call that adds the pizza's components to a ComponentTypes table.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddPizzaComponents(ComponentTypes& types);

}  // namespace hall
