#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace hall {

/// What lies under a dragged piece, topmost first: the argument of the "OnHover" and "OnDrop" that the piece gets.
using ColliderList = std::vector<Collider*>;

/// The first of them whose object has the name, or null.
Object* FindNamed(const ColliderList& colliders, std::string_view name);

/// What dragging means in the world and on the canvas alike: the soft follow, growing and tilting in the hand, the
/// ways back, and the messages about what lies beneath. A subclass reads the pointer and calls the protected steps.
class DragBase : public Component {
public:
    enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };
    enum class TriggerType { Point, Circle, Range };

    static void Describe(Schema<DragBase>& schema);

    /// What moves; the piece's own object when unset.
    Ref<Object> dragTarget;
    /// The target's origin, plus `dragOffset`, goes under the pointer, and not the spot that was grabbed.
    bool isDragOriginPoint = false;
    Vec2 dragOffset;
    /// Depth added, scale factor, and degrees added while held.
    float dragOffsetZ = 0;
    float dragChangeScale = 1;
    float dragChangeRotate = 0;

    /// Whether the hover and drop messages are sent at all. What lies beneath gets them with the target `Object`, and
    /// the piece itself with the `ColliderList`.
    bool sendHoverEvent = false;
    std::string onHoverMethodName = "OnHover";
    std::string onHoverOutMethodName = "OnHoverOut";
    std::string onDropMethodName = "OnDrop";
    /// Only the topmost collider beneath is told.
    bool dropIgnoreBottom = true;
    LayerMask dropRayCastMask = LayerMask::All();
    float raycastDepth = 100;
    /// Where "beneath" is; at the target when unset.
    Ref<Object> triggerPos;
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius = 0.5F;
    /// Half the width and half the height.
    Vec2 triggerRange{0.5F, 0.5F};

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5F;
    Ease tweenEase = Ease::Linear;

    /// Asked before a drag begins. Each handler writes its answer into the argument, so the last one counts.
    Event<bool&> DragValidCheckEvent;

    bool isDragging() const { return dragging_ && down_; }
    bool canDrag() const { return canDrag_; }
    /// False also drops the press, without any release.
    void SetCanDrag(bool can);
    Vec2 orginToTriggerOffset() const { return Target().Position() - Trigger().Position(); }

    /// Takes the target back to where its last drag began. It can't be grabbed on the way.
    void BackPosition() { BackPosition(backEffect); }
    void BackPosition(DragBackEffect effect);

    /// As the target stood in the piece's first frame.
    void SetDefaultPosition() { Target().SetPosition(default_.position); }
    void SetDefaultRotation() { Target().SetLocalRotation(default_.rotation); }
    void SetDefaultScale() { Target().SetLocalScale(default_.scale); }

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Object& Target() const { return dragTarget ? *dragTarget : Self(); }

    // The steps of a drag, in their order. Positions are in the world.

    bool MayBegin();
    void TakeHold(Vec2 pointer);
    /// One frame's move towards the pointer. Answers how far the target went.
    float Follow(Vec2 pointer);
    void ReportHover();
    /// Shrinks back, goes back or stays, and sends the drop messages.
    void LetGo();

    /// Bring the target in front of its neighbours, and undo that. They are always called in turn.
    virtual void BringToFront() = 0;
    virtual void PutBehind() = 0;
    virtual void OnBackStarted() = 0;
    /// Only for the effects that take time.
    virtual void OnBackEnded() = 0;

    bool down_ = false;
    bool dragging_ = false;

private:
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    Object& Trigger() const { return triggerPos ? *triggerPos : Target(); }
    Pose PresentPose() const;
    void Lower();
    void Interrupt();
    void KillReshaping();

    ColliderList Beneath() const;
    bool Report(const std::string& message);

    void Lock();
    void Arrive();
    void Vanish();

    bool canDrag_ = true;
    bool lifted_ = false;
    float damp_ = 0;
    Vec2 grip_;
    Pose default_;
    /// As the target stood when the last drag began.
    Pose home_;
    Tween scaling_;
    Tween turning_;
};

constexpr const char* EnumNames(DragBase::DragBackEffect) {
    return "None Immediately TweenPosition TweenScale ScaleDestroy FadeOutDestroy Destroy";
}
constexpr const char* EnumNames(DragBase::TriggerType) { return "Point Circle Range"; }

}  // namespace hall
