#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

/// All that the renderer asks of OpenGL. Every texture holds its top row first, also one that was drawn into.
namespace hall::gl {

/// An empty image gives a transparent texture. 0 when there is no context.
unsigned CreateTexture(int width, int height, const Image& pixels);
void DeleteTexture(unsigned texture);
Image ReadTexture(unsigned texture, PixelRect area);

/// Where a list is drawn.
struct Pass {
    const Texture* target = nullptr;  ///< none for the window
    PixelRect viewport;               ///< the pixels that the list's view fills; in the window, from the bottom left
    std::optional<Color> clear;
    std::span<const Texture* const> maskSets = {};  ///< the coverage of each set of masks, as large as the viewport
};

void Draw(const DrawList& list, const Pass& pass);

/// Fills one strip of the window.
void FillWindow(PixelRect area, Color color);

/// Waits until all that was asked for has been drawn.
void Finish();

}  // namespace hall::gl
