/*
 * Carries out the part of a drag that doesn't depend on where the pointer comes from. A subclass
 * asks `MayBegin`, calls `TakeHold` once, then `Follow` and `ReportHover` while the piece is held,
 * and `LetGo` at the end. `home_` is the pose that the ways back lead to, and `lifted_` makes sure
 * that raising and lowering take turns. A drag cut short goes through `Interrupt` instead, which
 * puts things right at once and sends nothing.
 */
#include "kit/drag/drag_base.h"

#include <utility>

#include "engine/physics/queries.h"

namespace hall {
namespace {

// The share of the way to the pointer that a frame covers: it starts soft and stiffens, so a piece never jumps.
constexpr float kFirstDamp = 0.3F;
constexpr float kDampGrowth = 0.01F;

constexpr float kGrowSeconds = 0.25F;
constexpr float kTiltSeconds = 0.4F;
constexpr float kRelaxSeconds = 0.25F;

}  // namespace

Object* FindNamed(const ColliderList& colliders, std::string_view name) {
    for (const Collider* collider : colliders) {
        if (collider->Self().name == name) return &collider->Self();
    }
    return nullptr;
}

void DragBase::Describe(Schema<DragBase>& schema) {
    schema.Field("dragTarget", &DragBase::dragTarget)
        .Field("isDragOriginPoint", &DragBase::isDragOriginPoint)
        .Field("dragOffset", &DragBase::dragOffset)
        .Field("dragOffsetZ", &DragBase::dragOffsetZ)
        .Field("dragChangeScale", &DragBase::dragChangeScale)
        .Field("dragChangeRotate", &DragBase::dragChangeRotate)
        .Field("sendHoverEvent", &DragBase::sendHoverEvent)
        .Field("onHoverMethodName", &DragBase::onHoverMethodName)
        .Field("onHoverOutMethodName", &DragBase::onHoverOutMethodName)
        .Field("onDropMethodName", &DragBase::onDropMethodName)
        .Field("dropIgnoreBottom", &DragBase::dropIgnoreBottom)
        .Field("dropRayCastMask", &DragBase::dropRayCastMask)
        .Field("raycastDepth", &DragBase::raycastDepth)
        .Field("triggerPos", &DragBase::triggerPos)
        .Field("triggerType", &DragBase::triggerType)
        .Field("triggerRadius", &DragBase::triggerRadius)
        .Field("triggerRange", &DragBase::triggerRange)
        .Field("releaseAutoBack", &DragBase::releaseAutoBack)
        .Field("backEffect", &DragBase::backEffect)
        .Field("backDuring", &DragBase::backDuring)
        .Field("tweenEase", &DragBase::tweenEase)
        .Handler("SetDefaultPosition", &DragBase::SetDefaultPosition)
        .Handler("SetDefaultRotation", &DragBase::SetDefaultRotation)
        .Handler("SetDefaultScale", &DragBase::SetDefaultScale);
}

// Setting `home_` too gives `BackPosition` a place to go before the first drag.
void DragBase::Start() { home_ = default_ = PresentPose(); }

void DragBase::OnEnabled() { down_ = dragging_ = false; }

void DragBase::OnDisabled() { Interrupt(); }

void DragBase::SetCanDrag(bool can) {
    canDrag_ = can;
    if (!can) Interrupt();
}

DragBase::Pose DragBase::PresentPose() const {
    return {Target().Position(), Target().LocalRotation(), Target().LocalScale()};
}

bool DragBase::MayBegin() {
    // Starts true, so a piece without handlers may be dragged.
    bool valid = true;
    DragValidCheckEvent(valid);
    canDrag_ = valid;
    return valid;
}

void DragBase::TakeHold(Vec2 pointer) {
    Object& target = Target();
    // A piece that is still shrinking back from the last drag is not at its true size and angle.
    const Pose present = PresentPose();
    home_.position = present.position;
    // A live tween means that the old home value still holds. Grabbed at 1.1 while shrinking from
    // 1.2 to 1, the piece keeps 1 as its home scale; taking 1.1 would make it grow a little with
    // each quick grab.
    if (!scaling_.IsAlive()) home_.scale = present.scale;
    if (!turning_.IsAlive()) home_.rotation = present.rotation;
    // Only after the checks above, which need to see whether the tweens are still running.
    tween::Kill(target);

    dragging_ = true;
    damp_ = kFirstDamp;
    // Keeps the grabbed spot under the pointer. A piece at (5, 2) pressed at (4, 2) has a grip of
    // (1, 0), so a pointer at (7, 2) draws it towards (8, 2).
    grip_ = present.position - pointer;
    if (dragChangeScale != 1) scaling_ = tween::Scale(target, home_.scale * dragChangeScale, kGrowSeconds);
    if (dragChangeRotate != 0) turning_ = tween::Rotate(target, home_.rotation + dragChangeRotate, kTiltSeconds);
    // Depth is added only if the piece isn't lifted yet, so it can't pile up before `Lower` takes
    // it off.
    if (!std::exchange(lifted_, true)) {
        target.localDepth += dragOffsetZ;
        BringToFront();
    }
}

float DragBase::Follow(Vec2 pointer) {
    // Raised before use: the first frame covers 0.31 of the way, the second 0.32, and after about
    // seventy frames the piece sits on the pointer. The growth goes by frames, not by time.
    damp_ = std::min(damp_ + kDampGrowth, 1.0F);
    const Vec2 from = Target().Position();
    const Vec2 to = Lerp(from, pointer + (isDragOriginPoint ? dragOffset : grip_), damp_);
    Target().SetPosition(to);
    return Distance(from, to);
}

void DragBase::ReportHover() {
    // With nothing beneath, the piece itself gets the hover-out message, and gets it again on each
    // such frame.
    if (sendHoverEvent && !Report(onHoverMethodName)) Self().Send(onHoverOutMethodName);
}

void DragBase::LetGo() {
    // Cleared before `BackPosition`, whose `Lock` disables the piece: `Interrupt` would otherwise
    // take the drag for a live one, snap the piece to its home shape and lower it early.
    dragging_ = false;
    tween::Kill(Target());
    if (dragChangeScale != 0) scaling_ = tween::Scale(Target(), home_.scale, kRelaxSeconds);
    if (dragChangeRotate != 0) turning_ = tween::Rotate(Target(), home_.rotation, kRelaxSeconds);
    if (releaseAutoBack) {
        BackPosition();
    } else {
        Lower();
    }
    if (sendHoverEvent) Report(onDropMethodName);
}

void DragBase::Lower() {
    if (!std::exchange(lifted_, false)) return;
    Target().localDepth -= dragOffsetZ;
    PutBehind();
}

// No release and no event. But a tool that is hidden in mid-drag must not come back grown, tilted and in front.
void DragBase::Interrupt() {
    // A press that hasn't become a drag is forgotten too, though nothing needs putting back then.
    down_ = false;
    if (!std::exchange(dragging_, false)) return;
    KillReshaping();
    if (dragChangeScale != 1) Target().SetLocalScale(home_.scale);
    if (dragChangeRotate != 0) Target().SetLocalRotation(home_.rotation);
    Lower();
}

void DragBase::KillReshaping() {
    scaling_.Kill();
    turning_.Kill();
}

ColliderList DragBase::Beneath() const {
    const Vec2 at = Trigger().Position();
    ColliderList found;
    switch (triggerType) {
        case TriggerType::Point: found = physics::At(at, dropRayCastMask); break;
        case TriggerType::Circle:
            found = physics::Overlapping(Shape::Circle(at, triggerRadius), dropRayCastMask);
            break;
        case TriggerType::Range:
            // The range is half a size, so the default of 0.5 by 0.5 gives a box of 1 by 1, turned
            // with the trigger.
            found = physics::Overlapping(Shape::Box(at, triggerRange * 2, Trigger().Rotation()), dropRayCastMask);
            break;
    }
    // Depth is measured from zero and not from the piece: a limit of 100 keeps colliders from -100
    // to 100.
    std::erase_if(found,
                  [this](const Collider* collider) { return std::abs(collider->Self().Depth()) > raycastDepth; });
    return found;
}

bool DragBase::Report(const std::string& message) {
    const ColliderList found = Beneath();
    if (found.empty()) return false;
    for (const Collider* collider : found) {
        if (&collider->Self() != &Self()) collider->Self().Send(message, Target());
        if (dropIgnoreBottom) break;
    }
    // The piece hears last, after those beneath it, and gets the whole list even when only the
    // topmost was told.
    Self().Send(message, found);
    return true;
}

}  // namespace hall
