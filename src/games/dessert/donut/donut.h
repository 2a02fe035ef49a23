/*
 * Declares the single call that registers the donut game's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddDonutComponents(ComponentTypes& types);

}  // namespace hall
