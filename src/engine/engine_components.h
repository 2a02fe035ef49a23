#pragma once

#include "engine/scene/component_types.h"

namespace hall {

/// Makes the engine's components known to templates.
void AddEngineComponents(ComponentTypes& types);

}  // namespace hall
