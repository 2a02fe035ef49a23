#pragma once

#include "engine/ui/pointer_events.h"
#include "kit/drag/drag_base.h"

namespace hall {

/// Lets a finger drag an element of the canvas. While held, the element moves under another parent, so that it is
/// drawn on top and nothing clips it.
class UGUIDrag : public DragBase, public PressListener, public DragListener {
public:
    static void Describe(Schema<UGUIDrag>& schema);

    UGUIDrag();

    /// The drag begins with the press, and not with the first movement.
    bool dragOnPointerDown = true;
    /// The parent while held: this object, else the one of that name, else the element's canvas.
    Ref<Object> dragingParentNode;
    std::string dragingParent = "Canvas";

    Event<UGUIDrag&, const PointerEvent&> OnPrevBeginDragAction;
    Event<UGUIDrag&, const PointerEvent&> OnBeginDragAction;
    /// The pointer has moved.
    Event<UGUIDrag&, const PointerEvent&> OnDragAction;
    /// The element has moved in this frame, which it still does for a while after the pointer stops.
    Event<UGUIDrag&, const PointerEvent&> OnDragTargetMoveAction;
    /// After the drop messages.
    Event<UGUIDrag&, const PointerEvent&> OnEndDragAction;
    /// A back effect begins, and one that took time has ended.
    Event<UGUIDrag&> OnTweenStartAction;
    Event<UGUIDrag&> OnTweenOverAction;

    /// Puts the target back to the place among its siblings that it had in its first frame.
    void SetDefaultIndex() { Target().SetSiblingIndex(defaultIndex_); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Begin(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Start() override;
    void Update() override;
    void BringToFront() override;
    void PutBehind() override;
    void OnBackStarted() override { OnTweenStartAction(*this); }
    void OnBackEnded() override { OnTweenOverAction(*this); }

    void Begin(const PointerEvent& event);

    PointerEvent pointer_;
    Ref<Object> homeParent_;
    int homeIndex_ = 0;
    int defaultIndex_ = 0;
};

}  // namespace hall
