#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace hall {

class Camera;

/// Draws, at once and onto transparency, what `camera` sees in `area` of the screen. What lies off the screen stays
/// transparent. None for an area of less than a pixel, or one far larger than any screen.
///
/// The texture has the area's size, rounded down. Its pixels are square, span the area's exact width and are centred on
/// it: shown at that width and centre it lies exactly on what it was taken from, and capturing it again loses nothing.
TexturePtr Capture(const Camera& camera, Rect area);

/// A driver compiles its shaders when they are first used, which would stall the first capture in the middle of play.
/// This gets that over with. It does nothing in a run that has drawn nothing.
void RehearseCapture();

/// How many captures the run has made. A service.
struct CaptureCount {
    int taken = 0;
};

}  // namespace hall
