#pragma once

#include "engine/scene/object.h"
#include "games/frame/score.h"

namespace hall {

/// Shows one of the reaction's three faces on a hidden sprite beside the food. It throbs twice and goes again.
void ShowWorldFace(Object& face, Reaction reaction);

}  // namespace hall
