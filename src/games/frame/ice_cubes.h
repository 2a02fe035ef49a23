#pragma once

#include "engine/scene/object.h"
#include "kit/touch/sprite_touch.h"

// The ice of the juice and the coffee: each tap on a cup of ice tips one cube into the drink.

namespace hall {

/// What tells the two games' cups of ice apart.
struct IceManner {
    /// For each way of the cup's rocking.
    float rockSeconds = 0;
    /// The effect which says that there are now as many cubes as were ordered.
    const char* enough = "";
};

/// Answers a tap on the cup, which rocks and takes no further tap until it is still. A copy of the hidden `cube`
/// appears under `holder`, at the place in the world where `cube` waits, and is returned. In a full glass the
/// oldest cube melts, but still counts.
Object& TipOutCube(SpriteTouch& cup, const Object& cube, Object& holder, int ordered, const IceManner& manner);

inline int CubesIn(const Object& holder) { return static_cast<int>(holder.Children().size()); }

/// Moves the cubes to the drink's own sorting layer, so that what is added later can cover them.
void SinkCubes(const Object& holder);

}  // namespace hall
