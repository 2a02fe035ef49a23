#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace hall {

/// Turns the pointer into messages for a whole layer of colliders: "OnDown", "OnMove", "OnClick", "OnClickNone" and
/// "OnUp", each with a `TouchEvent`. They go to the object under the pointer and to the one that was pressed.
class SpriteLayerInputManager : public Component {
public:
    /// Positions are in the world.
    struct TouchEvent {
        Vec2 pressPosition;
        Vec2 position;
        /// The movement since the frame before.
        Vec2 detal;
        Ref<Object> pressObject;
        Ref<Object> pointerOnObject;
    };

    static void Describe(Schema<SpriteLayerInputManager>& schema);

    /// A press on the canvas is ignored.
    bool isCheckOnUGUI = true;
    LayerMask layerMask = LayerMask::All();
    /// The main camera when unset.
    Ref<Camera> raycastCamera;
    /// When set, it alone gets every message.
    Ref<Object> messageReceiver;
    /// A click is shorter than this many seconds, and moves less than this far: on an object, and on nothing.
    float clickDelta = 0.5F;
    float clickMoveValid = 10000;
    float clickNoneMoveValid = 10000;

private:
    void Update() override;
    void Press(Vec2 at);
    void Move(Vec2 to);
    void Release(Vec2 at);
    Object* ObjectAt(Vec2 point) const;
    void Send(std::string_view message) const;

    TouchEvent event_;
    bool down_ = false;
    double downTime_ = 0;
};

}  // namespace hall
