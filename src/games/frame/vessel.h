#pragma once

#include <string_view>

#include "engine/motion/tween.h"

// What the bubble tea's cup and the juice's glass both go through.
namespace hall {

/// A spilt drink shakes its head, and is about to be poured away.
Tween Wobble(Object& vessel);
/// Rocks it briskly, to mix the layers.
Tween Swirl(Object& vessel);
/// Gives its child "straw" the picture `family` + `straw`, with a chime and a sparkle.
void PutInStraw(const Object& vessel, std::string_view family, int straw);

}  // namespace hall
