// How the strip tells a tap, a drag-out and a scroll apart.
#include "engine/render/camera.h"
#include "kit/picker/scroll_view.h"

namespace hall {
namespace {

/// A press that has moved more screen pixels than this is no longer a tap.
constexpr float kDeltaPixel = 5;
/// Movement within this many degrees of the strip's axis scrolls it; the hundredth keeps the bound itself inside.
constexpr float kScrollAngle = 30.01F;

}  // namespace

int ScrollView::ItemAt(Vec2 screenPosition) const {
    const Vec2 point = ScreenToWorld(screenPosition);
    for (int index = 1; index <= std::ssize(itemList_); ++index) {
        const ScrollItem& item = GetItem(index);
        // A hidden item still lies where it was, and the intro scroll enables it along with the rest.
        if (item.Self().IsActive() && RectOf(item).WorldArea().Overlaps(Rect::Around(point, {}))) return index;
    }
    return -1;
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    currentItem_ = ItemAt(event.position);
    const bool onItem = currentItem_ != -1 && GetItem(currentItem_).controllEnabled;
    currentState_ = onItem ? StateType::Click : StateType::Scroll;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (currentState_ == StateType::Scroll && canScroll) UiScroll::OnBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (currentState_ == StateType::Click && Distance(event.position, event.pressPosition) > kDeltaPixel) {
        DecideGesture(event);
    }
    if (currentState_ == StateType::Scroll && canScroll) UiScroll::OnDrag(event);
}

void ScrollView::DecideGesture(const PointerEvent& event) {
    const float angle = AngleBetween(event.position - event.pressPosition, ScrollAxis());
    const bool alongStrip = std::min(angle, 180 - angle) <= kScrollAngle;
    if (canScroll && (alongStrip || !canDrag)) {
        currentState_ = StateType::Scroll;
        UiScroll::OnBeginDrag(event);
        LogDebug("你选择了滚动");
    } else if (canDrag) {
        currentState_ = StateType::Drag;
        if (!MeetsLock()) OnItemBeginDrag(currentItem_, event.position, std::exchange(lastItem_, currentItem_));
    } else {
        currentState_ = StateType::None;
    }
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (currentState_ != StateType::Click || !canClick || event.cancelled) return;
    if (!MeetsLock()) OnItemClicked(currentItem_, std::exchange(lastItem_, currentItem_));
}

bool ScrollView::MeetsLock() const {
    const ScrollItem& item = GetItem(currentItem_);
    if (!item.isLocked) return false;
    OnTriggerLock(currentItem_, item.lockType);
    return true;
}

}  // namespace hall
