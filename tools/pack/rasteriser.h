#pragma once

#include "pack/cache.h"
#include "pack/drawing.h"
#include "pack/fingerprint.h"
#include "pack/picture.h"

namespace hall::pack {

/// A drawing in pixels, without the empty part of its canvas.
struct Raster {
    Picture picture;
    /// Where the picture lies on the canvas.
    PixelBox box;
};

/// Everything that decides the pixels of a drawing.
Fingerprint FingerprintOf(const Drawing& drawing);

/// Draws them all, in parallel, taking from the cache what it has. Throws `ContentError`.
std::vector<Raster> Rasterise(const std::vector<Drawing>& drawings, const Cache& cache);

}  // namespace hall::pack
