/*
 * Declares the single entry point through which the popsicle game registers its components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddPopsicleComponents(ComponentTypes& types);

}  // namespace hall
