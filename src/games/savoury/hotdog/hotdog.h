/*
 * Declares the one call that registers the hotdog's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddHotdogComponents(ComponentTypes& types);

}  // namespace hall
