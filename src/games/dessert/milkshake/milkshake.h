/*
 * Declares the one call that registers the milkshake's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddMilkshakeComponents(ComponentTypes& types);

}  // namespace hall
