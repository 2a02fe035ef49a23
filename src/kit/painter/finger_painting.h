#pragma once

#include "kit/painter/render_texture_painter.h"

namespace hall {

/// While it is enabled, paints wherever the pointer is held.
class ScribblePeopleTest : public Component {
public:
    static void Describe(Schema<ScribblePeopleTest>& schema);

    Ref<RenderTexturePainter> eyeshadow;  ///< The painter that it drives.
    Vec2 drawoffset;                      ///< From the pointer to the pen, in screen pixels.

    /// Readies the painter and disables this component; the screen enables it while painting is allowed.
    void Init(Vec2 tempoffset);

protected:
    void Update() override;
    void OnDisabled() override;
};

}  // namespace hall
