/*
 * Drives a drag by polling the input each frame. A press on the piece's collider, or a call that
 * hands the piece over, sets `down_`; the drag itself starts on a later held frame, when `Drag`
 * asks for leave and takes hold. Each held frame then moves the piece, brings it back into view
 * and reports what is beneath, in that order, so that hovering is judged where the piece ends up.
 */
#include "kit/drag/sprite_drag.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "kit/touch/input_util.h"

namespace hall {

void SpriteDrag::Describe(Schema<SpriteDrag>& schema) {
    schema.Inherit<DragBase>()
        .Field("rayCastCamera", &SpriteDrag::rayCastCamera)
        .Field("dragRayCastMask", &SpriteDrag::dragRayCastMask)
        .Field("dragCheckUGUI", &SpriteDrag::dragCheckUGUI)
        .Field("dragIgnoreTop", &SpriteDrag::dragIgnoreTop)
        .Field("dragChangeOrder", &SpriteDrag::dragChangeOrder)
        .Field("dragSortLayerName", &SpriteDrag::dragSortLayerName)
        .Field("OnBeginDragAction", &SpriteDrag::OnBeginDragAction)
        .Field("OnDragAction", &SpriteDrag::OnDragAction)
        .Field("OnEndDragAction", &SpriteDrag::OnEndDragAction);
}

void SpriteDrag::OnPointerDownHandler() {
    down_ = true;
    // Marks a press that was not made on this piece, so `Update` won't take that press for a sign
    // of a missed release.
    handedOver_ = true;
}

void SpriteDrag::Update() {
    const Input& input = Service<Input>();
    if (input.TouchCount() >= 2) return;

    // Two fingers freeze the piece, so a release can go by unseen. Only a piece that was handed over waits on.
    const bool waiting = handedOver_ && !dragging_;
    // A fresh press, or no finger at all, while the piece is still down means that the release was
    // missed. A piece handed over in the very frame of the press would be dropped at once without
    // the exception.
    const bool missedRelease = !waiting && (input.Pressed() || !input.Held());
    if (down_ && (input.Released() || missedRelease)) Release();

    if (input.Pressed()) {
        // Comes after the release above, so a press that ends a stale drag can grab the piece
        // again in the same frame.
        if (!down_ && IsRunning()) TestPress();
    } else if (down_ && input.Held()) {
        Drag();
    }
}

void SpriteDrag::OnFocus(bool focused) {
    // The release may never be seen once the focus is gone.
    if (!focused && canDrag() && dragging_) Release();
}

Vec2 SpriteDrag::PointerInWorld() const { return ScreenToWorld(Service<Input>().Position(), rayCastCamera.Get()); }

void SpriteDrag::TestPress() {
    if (InputUtil::isOnUI || (dragCheckUGUI && InputUtil::CheckMouseOnUI())) return;
    for (const Collider* collider : physics::At(PointerInWorld(), dragRayCastMask)) {
        if (&collider->Self() == &Self()) {
            down_ = true;
            handedOver_ = false;
            downTime_ = Service<Time>().real;
            pressPosition_ = Service<Input>().Position();
        }
        // With `dragIgnoreTop` only the topmost collider is looked at; without it the search goes
        // down until it meets the piece.
        if (down_ || dragIgnoreTop) return;
    }
}

void SpriteDrag::Drag() {
    if (!dragging_) {
        if (!MayBegin()) return;
        OnPrevBeginDragAction(*this);
        // A handler may have called `SetCanDrag(false)`, which drops the press.
        if (!down_) return;
        TakeHold(PointerInWorld());
        OnBeginDragAction(*this);
    }
    // Any handler may have switched the piece off.
    if (!dragging_) return;
    Follow(PointerInWorld());
    StayInReach();
    ReportHover();
    OnDragAction(*this);
}

// The pointer can leave the picture, and a tool that was let go out there could never be picked up again.
void SpriteDrag::StayInReach() {
    auto* handle = Self().TryGet<Collider>();
    if (!handle || !handle->IsEnabled()) return;
    const Rect view = WorldView();
    const Vec2 middle = handle->WorldShape().Bounds().Centre();
    if (view.Contains(middle)) return;
    // Moves the target by as much as the collider's middle is outside. With the view ending at x =
    // 5, a middle at 6 and a target at 5.5, the target goes to 4.5.
    Target().SetPosition(Target().Position() + Clamp(middle, view.Min(), view.Max()) - middle);
}

void SpriteDrag::Release() {
    down_ = false;
    // A press that never became a drag ends without events.
    if (!dragging_) return;
    LetGo();
    OnEndDragAction(*this);
}

void SpriteDrag::BringToFront() {
    const std::optional<SortingLayer> layer = FindSortingLayer(dragSortLayerName);
    if (!layer && !dragSortLayerName.empty()) LogWarning(Self().Path(), ": no sorting layer ", dragSortLayerName);
    for (SpriteRenderer* sprite : Target().AllWithin<SpriteRenderer>()) {
        // The layer is remembered, but the order is only added to and later subtracted from, so a
        // change made to it during the drag survives.
        raised_.push_back({sprite, sprite->sortingLayer});
        sprite->sortingLayer = layer.value_or(sprite->sortingLayer);
        sprite->order += dragChangeOrder;
    }
}

void SpriteDrag::PutBehind() {
    for (const auto& [sprite, layer] : raised_) {
        // The sprite may have been destroyed while the piece was held.
        if (!sprite) continue;
        sprite->sortingLayer = layer;
        sprite->order -= dragChangeOrder;
    }
    raised_.clear();
}

}  // namespace hall
