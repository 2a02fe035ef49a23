#pragma once

#include <functional>

#include "engine/render/image.h"

/// The bars that fill a window round the game's picture, in quiet tones taken from the picture's edges.
namespace hall {

/// Whether an area of a picture of this size reaches the edges that the bars take their colours from.
bool ReachesBarEdges(PixelRect area, int width, int height);

/// Fills the window round the picture at `place`, from the window's top left, with edges of the picture that `read`
/// gives, from its top left.
void DrawWindowBars(PixelRect place, int windowWidth, int windowHeight, const std::function<Image(PixelRect)>& read);

}  // namespace hall
