#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

/// All that the renderer asks of OpenGL. Every texture holds its top row first, also one that was drawn into.
namespace hall::gl {

/// An empty image gives a transparent texture. 0 when there is no context.
unsigned CreateTexture(int width, int height, const Image& pixels, ChannelOrder order = ChannelOrder::Plain);
void DeleteTexture(unsigned texture);
Image ReadTexture(unsigned texture, PixelRect area);

/// Where a list is drawn.
struct Pass {
    const Texture& target;             ///< which the list's view fills
    std::span<const PixelRect> areas;  ///< the parts of it that are cleared, which hold all of the list
    std::optional<Color> clear;
    std::span<const Texture* const> maskSets = {};  ///< the coverage of each set of masks, as large as the target
};

void Draw(const DrawList& list, const Pass& pass);

/// Copies these areas of a picture into the window, with its bottom left corner at this pixel from the window's bottom
/// left.
void ShowInWindow(const Texture& picture, int left, int bottom, std::span<const PixelRect> areas);

/// Stretches a whole picture, smoothly, over an area of the window counted from its bottom left; `mirrored` turns it
/// left to right.
void StretchInWindow(const Texture& picture, PixelRect area, bool mirrored);

/// Fills one strip of the window.
void FillWindow(PixelRect area, Color color);

/// Waits until all that was asked for has been drawn.
void Finish();

}  // namespace hall::gl
