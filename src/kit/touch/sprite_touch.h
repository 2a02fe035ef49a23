#pragma once

#include "engine/scene/schema.h"

namespace hall {

/// Makes a piece of the world tappable, by the collider on its own object. The piece must be the topmost collider on
/// `layerMask` under the pointer. A template's handlers take the `SpriteTouch&`, or nothing.
class SpriteTouch : public Component {
public:
    static void Describe(Schema<SpriteTouch>& schema);

    /// A press of this many seconds, or more, ends in neither `onClick` nor `onUp`.
    float upDownMaxDeltaTime = 0.5F;
    /// Empty until the template sets it.
    LayerMask layerMask;
    /// A press on the canvas is ignored.
    bool checkOnUGUI = true;

    Event<> onDown;
    /// A quick release that is still on the piece; before `onUp`.
    Event<> onClick;
    Event<> onUp;

private:
    void Update() override;
    bool IsUnderPointer() const;

    bool down_ = false;
    double downTime_ = 0;
};

}  // namespace hall
