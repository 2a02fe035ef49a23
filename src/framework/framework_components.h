#pragma once

#include "engine/scene/component_types.h"

namespace hall {

/// Makes the framework's components known to templates.
void AddFrameworkComponents(ComponentTypes& types);

}  // namespace hall
