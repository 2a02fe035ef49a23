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

/// What a list is drawn on: a texture, or a place in the window. Its pixels count from the picture's top left.
class Surface {
public:
    /// None for a texture that has no name yet, because there is no context.
    static std::optional<Surface> Of(const Texture& texture);
    /// The picture's place counts from the window's bottom left.
    static Surface InWindow(PixelRect place) { return {0, place}; }

    int Width() const { return place_.width; }
    int Height() const { return place_.height; }
    Vec2 Size() const { return {static_cast<float>(place_.width), static_cast<float>(place_.height)}; }
    Image Read(PixelRect area) const;

    /// Makes it the target of drawing, with the picture as the viewport.
    void Bind() const;
    /// Where an area of the picture lies in the framebuffer.
    PixelRect InFramebuffer(PixelRect area) const;
    /// Textures hold their top row first, the window its bottom row.
    bool TopRowFirst() const { return texture_ != 0; }

private:
    Surface(unsigned texture, PixelRect place) : texture_(texture), place_(place) {}

    unsigned texture_;  // 0 is the window
    PixelRect place_;
};

/// Where a list is drawn.
struct Pass {
    Surface target;                    ///< which the list's view fills
    std::span<const PixelRect> areas;  ///< the parts of it that are cleared, which hold all of the list
    std::optional<Color> clear;
    std::span<const Texture* const> maskSets = {};  ///< the coverage of each set of masks, as large as the target
};

void Draw(const DrawList& list, const Pass& pass);

/// From now on, a picture whose texels lie on pixels is drawn by a program of its own, which the software renderer
/// copies quickly. Until then it is drawn by the one for all others, which shows it the same, so that the first frame
/// has one program fewer to build.
void StartQuickCopies();

/// Copies a picture into the window, with its bottom left corner at this pixel from the window's bottom left.
void ShowInWindow(const Texture& picture, int left, int bottom);

/// Stretches a whole picture, smoothly, over an area of the window counted from its bottom left; `mirrored` turns it
/// left to right.
void StretchInWindow(const Texture& picture, PixelRect area, bool mirrored);

/// Fills one strip of the window.
void FillWindow(PixelRect area, Color color);

/// Waits until all that was asked for has been drawn.
void Finish();

}  // namespace hall::gl
