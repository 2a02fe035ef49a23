#pragma once

#include "pack/rasteriser.h"

namespace hall::pack {

/// All the sprites on one page, each on its canvas and labelled with its name and size. Big ones are shrunk as far as
/// needed for the page to fit a screen; an off-centre pivot is a red dot.
Picture DrawContactSheet(const std::vector<Drawing>& drawings, std::vector<Raster> rasters);

}  // namespace hall::pack
