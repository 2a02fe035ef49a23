#pragma once

#include "engine/input/input.h"

union SDL_Event;

namespace hall {

/// Queues what a mouse, touch or focus event means to the game. Other events are ignored.
void QueueSdlEvent(const SDL_Event& event, Input& input);

}  // namespace hall
