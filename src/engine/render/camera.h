#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace hall {

/// A view of the world, centred on its object and shaped like the screen. The main camera fills the screen; any other
/// draws only when it is asked for a capture.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running camera that has `main` set, or null. Without one the screen shows all layers round the origin.
    static Camera* Main();

    /// Read when the camera is enabled.
    bool main = false;
    LayerMask cullingMask = LayerMask::All();
    /// Behind everything on the screen. Captures have no background.
    Color background = kDefaultBackground;
    /// Half the height of the view in world units. At 0 the design's width fills the screen, whatever its size.
    float halfHeight = 0;

    static constexpr Color kDefaultBackground = Color::Bytes(255, 246, 227);

protected:
    void OnEnabled() override;
};

// In these, no camera means the main one. Screen positions are pixels from the bottom left of the game's picture.

/// The part of the world that fills the screen.
Rect WorldView(const Camera* camera = nullptr);
Vec2 ScreenToWorld(Vec2 screen, const Camera* camera = nullptr);
Vec2 WorldToScreen(Vec2 world, const Camera* camera = nullptr);

}  // namespace hall
