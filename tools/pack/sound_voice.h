#pragma once

#include <cstdint>
#include <vector>

#include "pack/sound_recipe.h"

namespace hall::pack {

/// The samples of one note in a layer's voice, length and envelope. It starts and ends in silence.
std::vector<float> PlayNote(const SoundLayer& layer, const Glide& glide, uint_fast32_t noiseSeed);

}  // namespace hall::pack
