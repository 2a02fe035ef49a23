/*
 * Declares the call that registers the burger game's components.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace hall {

void AddBurgerComponents(ComponentTypes& types);

}  // namespace hall
