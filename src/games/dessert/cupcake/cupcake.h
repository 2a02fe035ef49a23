/*
 * Declares the one call that registers the cupcake game's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddCupcakeComponents(ComponentTypes& types);

}  // namespace hall
