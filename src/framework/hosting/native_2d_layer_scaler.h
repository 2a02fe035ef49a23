#pragma once

#include "engine/scene/object.h"

namespace hall {

/// Scales a world root with the canvas, so that one world unit stays 100 canvas units.
class Native2DLayerScaler : public Component {
public:
    static void Describe(Schema<Native2DLayerScaler>& schema);

    Ref<Object> referenceCanvas;

protected:
    void Start() override { FollowCanvas(); }
    void LateUpdate() override { FollowCanvas(); }

private:
    void FollowCanvas();
};

}  // namespace hall
