/*
 * Follows one pointer from press to release and reports each stage to objects in the world.
 * `Update` picks the stage, `Press`, `Move` and `Release` fill in the shared `event_`, and `Send`
 * chooses who gets it. `event_` lives as long as the press, so later messages still know where and
 * on what it began.
 */
#include "kit/touch/sprite_layer_input_manager.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "kit/touch/input_util.h"

namespace hall {

void SpriteLayerInputManager::Describe(Schema<SpriteLayerInputManager>& schema) {
    schema.Field("isCheckOnUGUI", &SpriteLayerInputManager::isCheckOnUGUI)
        .Field("layerMask", &SpriteLayerInputManager::layerMask)
        .Field("raycastCamera", &SpriteLayerInputManager::raycastCamera)
        .Field("messageReceiver", &SpriteLayerInputManager::messageReceiver)
        .Field("clickDelta", &SpriteLayerInputManager::clickDelta)
        .Field("clickMoveValid", &SpriteLayerInputManager::clickMoveValid)
        .Field("clickNoneMoveValid", &SpriteLayerInputManager::clickNoneMoveValid);
}

void SpriteLayerInputManager::Update() {
    const Input& input = Service<Input>();
    // With two or more fingers down, nothing is sent, and a press under way keeps its state.
    if (input.TouchCount() >= 2) return;
    const Vec2 pointer = ScreenToWorld(input.Position(), raycastCamera.Get());
    if (input.Pressed()) {
        if (isCheckOnUGUI && InputUtil::CheckMouseOnUI()) return;
        Press(pointer);
    } else if (down_ && input.Released()) {
        Release(pointer);
    }
    if (down_ && input.Held()) Move(pointer);
}

void SpriteLayerInputManager::Press(Vec2 at) {
    down_ = true;
    downTime_ = Service<Time>().real;
    event_ = {.pressPosition = at, .position = at, .pressObject = ObjectAt(at)};
    // A press on nothing sends no "OnDown", but it is still followed, so "OnMove" and
    // "OnClickNone" can come of it.
    if (event_.pressObject) Send("OnDown");
}

void SpriteLayerInputManager::Move(Vec2 to) {
    event_.detal = to - event_.position;
    event_.position = to;
    event_.pointerOnObject = ObjectAt(to);
    Send("OnMove");
}

void SpriteLayerInputManager::Release(Vec2 at) {
    down_ = false;
    event_.position = at;
    const bool quick = Service<Time>().real - downTime_ < clickDelta;
    const float moved = Distance(event_.pressPosition, at);
    if (Object* under = ObjectAt(at)) {
        event_.pointerOnObject = under;
        // A click needs the same object at both ends; a press that slides from one object to
        // another gives only "OnUp".
        if (quick && event_.pressObject == under && moved < clickMoveValid) Send("OnClick");
    } else {
        if (quick && !event_.pressObject && moved < clickNoneMoveValid) Send("OnClickNone");
        event_.pointerOnObject = nullptr;
    }
    Send("OnUp");
    event_ = {};
}

Object* SpriteLayerInputManager::ObjectAt(Vec2 point) const {
    const Collider* top = physics::TopAt(point, layerMask);
    return top ? &top->Self() : nullptr;
}

void SpriteLayerInputManager::Send(std::string_view message) const {
    if (messageReceiver) {
        messageReceiver->Send(message, event_);
        return;
    }
    if (event_.pointerOnObject) event_.pointerOnObject->Send(message, event_);
    // The comparison keeps one object from getting a message twice. At "OnDown" `pointerOnObject`
    // is still empty, so this line is the one that delivers it.
    if (event_.pressObject && event_.pressObject != event_.pointerOnObject) event_.pressObject->Send(message, event_);
}

}  // namespace hall
