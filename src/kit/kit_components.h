#pragma once

#include "engine/scene/component_types.h"

namespace hall {

/// Makes the kit's components known to templates.
void AddKitComponents(ComponentTypes& types);

}  // namespace hall
