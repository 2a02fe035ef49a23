#pragma once

#include "pack/sound_recipe.h"
#include "pack/sound_wave.h"

namespace hall::pack {

/// Plays a recipe into one channel at its level. The same recipe always gives the same samples.
Wave Synthesise(const SoundRecipe& recipe);

}  // namespace hall::pack
