/*
 * Turns pointer events into a drag, but moves the element in `Update`. The events only store the
 * latest pointer in `pointer_`, so the soft follow can go on catching up while the finger rests.
 * The element changes its parent for the time it is held and gets its old place back when lowered.
 */
#include "kit/drag/ugui_drag.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace hall {
namespace {

/// In world units. A frame's move that is shorter counts as standing still.
constexpr float kLeastMove = 0.001F;

}  // namespace

UGUIDrag::UGUIDrag() {
    triggerRadius = 1;
    // Half sizes, so the box is 2 by 2.
    triggerRange = {1, 1};
}

void UGUIDrag::Describe(Schema<UGUIDrag>& schema) {
    schema.Inherit<DragBase>()
        .Field("dragOnPointerDown", &UGUIDrag::dragOnPointerDown)
        .Field("dragingParentNode", &UGUIDrag::dragingParentNode)
        .Field("dragingParent", &UGUIDrag::dragingParent)
        .Handler("SetDefaultIndex", &UGUIDrag::SetDefaultIndex);
}

void UGUIDrag::Start() {
    DragBase::Start();
    defaultIndex_ = Target().SiblingIndex();
}

void UGUIDrag::OnPointerDown(const PointerEvent& event) {
    down_ = true;
    if (dragOnPointerDown) Begin(event);
}

void UGUIDrag::Begin(const PointerEvent& event) {
    // Both the press and the first movement lead here; `dragging_` makes the second call harmless.
    if (!down_ || dragging_ || !MayBegin()) return;
    pointer_ = event;
    OnPrevBeginDragAction(*this, event);
    if (!down_) return;
    // Takes the place of the press, not the present one, so a drag that begins with movement still
    // holds the spot that was grabbed.
    TakeHold(ScreenToWorld(event.pressPosition));
    OnBeginDragAction(*this, event);
}

void UGUIDrag::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    pointer_ = event;
    OnDragAction(*this, event);
}

void UGUIDrag::Update() {
    if (!dragging_) return;
    const float moved = Follow(ScreenToWorld(pointer_.position));
    ReportHover();
    if (moved > kLeastMove) OnDragTargetMoveAction(*this, pointer_);
}

void UGUIDrag::OnPointerUp(const PointerEvent& event) {
    down_ = false;
    if (!dragging_) return;
    LetGo();
    OnEndDragAction(*this, event);
}

void UGUIDrag::BringToFront() {
    Object& target = Target();
    homeParent_ = target.Parent();
    homeIndex_ = target.SiblingIndex();

    Object* parent = dragingParentNode ? dragingParentNode.Get() : Service<Scene>().FindObject(dragingParent);
    if (const Canvas* canvas = target.FindUpwards<Canvas>(); canvas && !parent) parent = &canvas->Self();
    if (!parent) return;
    target.SetParent(parent);
    // The last sibling is drawn on top.
    target.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

void UGUIDrag::PutBehind() {
    // If the old parent is gone, the element stays where it is.
    if (!homeParent_) return;
    Target().SetParent(homeParent_.Get());
    // Must follow the change of parent, since the index counts among that parent's children.
    Target().SetSiblingIndex(homeIndex_);
}

}  // namespace hall
