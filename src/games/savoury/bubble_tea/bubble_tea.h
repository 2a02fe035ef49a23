/*
 * Declares the call that registers the bubble tea's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddBubbleTeaComponents(ComponentTypes& types);

}  // namespace hall
