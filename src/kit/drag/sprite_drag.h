#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "kit/drag/drag_base.h"

namespace hall {

/// Lets a finger drag a piece of the world by the collider on the piece's own object. A second finger freezes it.
/// The middle of that collider never leaves the screen. Disabling or hiding the piece ends a drag without any event.
class SpriteDrag : public DragBase {
public:
    static void Describe(Schema<SpriteDrag>& schema);

    /// The main camera when unset.
    Ref<Camera> rayCastCamera;
    /// The layers that count in the press test.
    LayerMask dragRayCastMask = LayerMask::All();
    /// A press on the canvas is ignored.
    bool dragCheckUGUI = true;
    /// The piece must be the topmost collider under the press.
    bool dragIgnoreTop = true;
    /// While held, every sprite of the target and below it has this added to its order, and is on this sorting layer
    /// (or on its own, when empty).
    int dragChangeOrder = 0;
    std::string dragSortLayerName;

    Event<SpriteDrag&> OnPrevBeginDragAction;
    Event<SpriteDrag&> OnBeginDragAction;
    /// Every held frame, after the move.
    Event<SpriteDrag&> OnDragAction;
    /// After the drop messages.
    Event<SpriteDrag&> OnEndDragAction;
    /// A back effect begins, and one that took time has ended.
    Event<SpriteDrag&> OnTweenStartAction;
    Event<SpriteDrag&> OnTweenBackAction;

    /// Subscribes three of `owner`'s methods to a drag's beginning, each of its frames, and its end.
    template <class Owner>
    void Listen(Owner* owner, void (Owner::*begin)(), void (Owner::*drag)(), void (Owner::*end)()) {
        OnBeginDragAction.Add(owner, begin);
        OnDragAction.Add(owner, drag);
        OnEndDragAction.Add(owner, end);
    }

    /// Hands the piece to the finger that is down: it is dragged from the next held frame. Show it first.
    void OnPointerDownHandler();

    /// The real time and the screen position of the last press on the piece.
    double mouseDownTime() const { return downTime_; }
    Vec2 mousePressPosition() const { return pressPosition_; }

private:
    struct Raised {
        Ref<SpriteRenderer> sprite;
        SortingLayer layer;
    };

    void Update() override;
    void OnFocus(bool focused) override;
    void BringToFront() override;
    void PutBehind() override;
    void OnBackStarted() override { OnTweenStartAction(*this); }
    void OnBackEnded() override { OnTweenBackAction(*this); }

    Vec2 PointerInWorld() const;
    void TestPress();
    void Drag();
    void StayInReach();
    void Release();

    bool handedOver_ = false;
    double downTime_ = 0;
    Vec2 pressPosition_;
    std::vector<Raised> raised_;
};

}  // namespace hall
