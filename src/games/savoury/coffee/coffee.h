/*
 * Declares the call that registers the coffee game's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddCoffeeComponents(ComponentTypes& types);

}  // namespace hall
