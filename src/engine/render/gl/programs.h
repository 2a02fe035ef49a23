#pragma once

#include "engine/render/material.h"

namespace hall::gl {

/// The texture units, in the order of the samplers' names in the shaders.
enum Unit { kPictureUnit, kRevealUnit, kStencilUnit, kCoverageUnit };

/// A linked shader and the locations of its uniforms.
struct Program {
    unsigned id = 0;
    int toClip = -1;
    int toWorld = -1;
    int toCoverage = -1;
    int saturation = -1;
    int color = -1;
    int cutoff = -1;
};

/// Compiles it on first use. A masked program also reads the coverage of a set of sprite masks.
///
/// A program works out each pixel's texture coordinates from where the pixel lies, by the mapping that all corners of
/// its triangle carry, so that a piece cut from a triangle shows exactly what the whole one does. One `fromCorners`
/// blends the corners' coordinates instead, as the software renderer's quick path for copying pictures needs. It is
/// for pictures whose texels lie exactly on pixels, where rounding the coordinates can't reach another texel.
const Program& GetProgram(Shader shader, bool masked, bool fromCorners);

}  // namespace hall::gl
