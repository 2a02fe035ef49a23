/*
 * Carries a picture under the finger and tells a finished drag from one that never got going.
 * PickUp sets the item and picture, shows the object and starts its SpriteDrag. After that either
 * EndDrag or Abandon clears inHand_, and only Abandon raises onAbandoned.
 */
#include "games/frame/drag_copy.h"

#include "engine/input/input.h"
#include "kit/pictures.h"

namespace hall {

void DragCopy::Describe(Schema<DragCopy>& schema) { schema.Field("hidesAtDragEnd", &DragCopy::hidesAtDragEnd); }

void DragCopy::Wake() { Self().Get<SpriteDrag>().OnEndDragAction.Add(this, &DragCopy::EndDrag); }

void DragCopy::PickUp(int item, SpritePtr picture, Vec2 position) {
    SetChooseNum(item);
    PictureOf(Self()).sprite = std::move(picture);
    Self().SetPosition(position);
    Self().Show();
    Self().Get<SpriteDrag>().OnPointerDownHandler();
    inHand_ = true;
}

void DragCopy::LateUpdate() {
    // A finger that lifts before the drag has begun raises no end of drag.
    if (!Service<Input>().Held() && !Self().Get<SpriteDrag>().isDragging()) Abandon();
}

void DragCopy::EndDrag() {
    inHand_ = false;
    if (hidesAtDragEnd) Self().Hide();
}

void DragCopy::Abandon() {
    // The flag is cleared before the event is raised, so repeated calls from LateUpdate, or one
    // after EndDrag, stop here and listeners hear of each pick-up once at most.
    if (!std::exchange(inHand_, false)) return;
    Self().Hide();
    onAbandoned();
}

void DropItem::Describe(Schema<DropItem>& schema) { schema.Inherit<DragCopy>().Handler("OnDrop", &DropItem::OnDrop); }

void DropItem::OnDrop(const ColliderList& beneath) {
    if (Object* target = FindNamed(beneath, TargetName())) DroppedOn(*target);
}

}  // namespace hall
