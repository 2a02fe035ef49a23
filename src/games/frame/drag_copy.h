#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "kit/drag/sprite_drag.h"

namespace hall {

/// The piece that appears under the finger when an item is pulled out of a list or off a shelf. Its object has a
/// picture and a `SpriteDrag`, and is hidden between drags.
class DragCopy : public Component {
public:
    static void Describe(Schema<DragCopy>& schema);

    /// The item that it stands for.
    int chooseNum = 0;
    /// False for a copy that its game takes over when it is let go.
    bool hidesAtDragEnd = true;
    /// It has hidden itself without the drag having come to an end: it was let go unmoved, or its step was over.
    Event<> onAbandoned;

    void SetChooseNum(int item) { chooseNum = item; }
    /// Shows the item at a point of the world, and hands it to the finger that is down.
    void PickUp(int item, SpritePtr picture, Vec2 position);
    /// Takes it out of the finger's hand, if it is in it.
    void Abandon();

protected:
    void Wake() override;
    void LateUpdate() override;

private:
    void EndDrag();

    bool inHand_ = false;
};

/// A drag copy that has somewhere to go. Its `SpriteDrag` must send hover events.
class DropItem : public DragCopy {
public:
    static void Describe(Schema<DropItem>& schema);

    /// The drag's message about what lies under the released copy.
    void OnDrop(const ColliderList& beneath);

protected:
    /// The name of the object that takes the item.
    virtual std::string_view TargetName() const = 0;
    virtual void DroppedOn(Object& target) = 0;
};

}  // namespace hall
