#pragma once

#include "engine/scene/component_types.h"

namespace hall {

/// Makes the components of the screens and popups known to templates.
void AddScreenComponents(ComponentTypes& types);

}  // namespace hall
