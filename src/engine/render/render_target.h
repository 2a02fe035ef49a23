#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace hall {

class DrawList;

namespace gl {
class Surface;
}

/// A texture that can be drawn on, at once. It starts transparent. Places are pixels from its top left.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, ChannelOrder order = ChannelOrder::Plain) : Texture(width, height, order) {}

    /// Takes another size, and is transparent again.
    void Resize(int width, int height) {
        Reset(width, height);
        changes_.clear();
    }
    void Clear(Color color);
    /// Replaces every pixel by those of `source`, stretched to fit.
    void CopyFrom(const Texture& source);

    /// Draws the whole of `picture` over each of `areas`, in turn.
    void DrawPictures(const Texture& picture, std::span<const Rect> areas, const Material& material);
    /// Fills triangles, three corners each, as the material colours them.
    void DrawTriangles(std::span<const Vec2> corners, const Material& material);

    /// Draws a list so that its view fills the target. For the renderer, which supplies the masks' coverage.
    /// Given `areas`, it leaves all else as it is.
    void Draw(const DrawList& list, std::optional<Color> clear, std::span<const Texture* const> maskSets = {},
              std::optional<std::span<const PixelRect>> areas = {});

    bool TellsChanges() const override { return true; }
    PixelRect ChangedSince(uint64_t revision) const override;

private:
    /// A drawing: the revision that it began from, and the texels that it may have changed.
    struct Change {
        uint64_t from = 0;
        PixelRect area;
    };

    std::deque<Change> changes_;  // the latest last
};

/// `RenderTarget::Draw` on any surface, the window's too, and with nothing to say that its pixels have changed.
void DrawOn(const gl::Surface& surface, const DrawList& list, std::optional<Color> clear,
            std::span<const Texture* const> maskSets = {}, std::optional<std::span<const PixelRect>> areas = {});

}  // namespace hall
