/*
 * Declares the one call that registers the ice cream game's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddIceCreamComponents(ComponentTypes& types);

}  // namespace hall
