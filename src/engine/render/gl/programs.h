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
const Program& GetProgram(Shader shader, bool masked);

}  // namespace hall::gl
