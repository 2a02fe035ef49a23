#include "framework/hosting/native_2d_layer_scaler.h"

#include "engine/render/sprite.h"

namespace hall {

void Native2DLayerScaler::Describe(Schema<Native2DLayerScaler>& schema) {
    schema.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

void Native2DLayerScaler::FollowCanvas() {
    if (!referenceCanvas) return;
    const Vec2 scale = referenceCanvas->LocalScale() * kPixelsPerUnit;
    // Setting a scale makes the whole world work out its placement again.
    if (scale != Self().LocalScale()) Self().SetLocalScale(scale);
}

}  // namespace hall
