#pragma once

#include <optional>

#include "engine/render/changes.h"
#include "engine/render/composition.h"
#include "engine/render/gl/device.h"
#include "engine/render/mask_coverage.h"

namespace hall {

class Window;

/// Puts what the main camera sees on the screen. A service.
class Renderer {
public:
    /// Draws into the run's window and presents it, or off screen when there is none. False when it drew nothing,
    /// because the picture is the same as last time or the window is hidden.
    bool DrawFrame();

    /// The picture that `DrawFrame` last made. Each frame draws only what has changed into the one before it.
    Image LastFrame() const;
    /// The game's picture as it would be drawn now, without the window's bars.
    Image Screenshot();

    /// Waits until the graphics driver has done all that it was asked to. For measuring.
    static void Finish();

private:
    /// All that decides the picture.
    struct Showing {
        Composition composition;
        Color background;
        PixelRect picture;

        bool operator==(const Showing&) const = default;
    };

    /// The parts of the picture that may differ from the one before: none when they all may.
    using Changes = std::optional<std::vector<PixelRect>>;

    static Showing Look();
    Changes UpdateFrame(const Showing& showing);
    void DrawPicture(const Showing& showing, std::optional<std::span<const PixelRect>> areas = {});
    void DrawInto(RenderTarget& target, const Showing& showing, std::optional<std::span<const PixelRect>> areas = {});
    void Present(Window& window, PixelRect place, const Changes& changes);
    Image ReadPicture(PixelRect area) const;

    MaskCoverage coverage_;
    ChangeFinder changes_;                 // It knows the composition of `shown_`.
    std::optional<gl::Surface> inWindow_;  // where the picture is drawn in a window that keeps it
    std::unique_ptr<RenderTarget> frame_;  // the picture, for any other
    std::optional<Showing> shown_;
};

}  // namespace hall
