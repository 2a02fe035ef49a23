#pragma once

#include "engine/scene/object.h"
#include "games/frame/score.h"
#include "kit/hud/common_ui.h"

namespace hall {

/// Shows one of the reaction's three faces on a hidden sprite beside the food. It throbs twice and goes again. It is
/// never the face that the customer in the HUD wears at that moment (see `commonUI::worldFace`).
void ShowWorldFace(Object& face, Reaction reaction, commonUI& hud);

}  // namespace hall
