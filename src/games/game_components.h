#pragma once

#include "engine/scene/component_types.h"

namespace hall {

/// Makes the components of the twelve games known to templates.
void AddGameComponents(ComponentTypes& types);

}  // namespace hall
