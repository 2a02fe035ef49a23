#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace hall {

/// One of the nine places in a rectangle.
enum class Align { Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
constexpr const char* EnumNames(Align) {
    return "Centre Left Right Top Bottom TopLeft TopRight BottomLeft BottomRight";
}

/// The place in fractions of the rectangle, from its bottom left.
Vec2 FractionOf(Align align);

/// The part of its parent's rectangle that a rectangle is tied to, in fractions from the bottom left. Along an axis
/// where `min` and `max` differ it stretches with the parent.
struct Anchors {
    Vec2 min{0.5F, 0.5F};
    Vec2 max{0.5F, 0.5F};
};

/// The name of an `Align`; "Stretch", "StretchX", "StretchY", "StretchTop" or "StretchBottom"; [x, y];
/// or [minX, minY, maxX, maxY].
void ReadField(const FieldSource& source, Anchors& anchors);

/// The rectangle of an object on the canvas, in canvas units. The object's position is the rectangle's pivot, and it
/// makes no difference whether one moves the object or sets the anchored position.
///
///     {"position": [-64, -80], "UiRect": {"anchor": "TopRight", "size": [104, 116], "pivot": [0.5, 0.5]}}
///
/// In a template "position" counts from the anchor. A rectangle with no "size" is as large as its picture or text, and
/// pictures and texts get such a one by themselves. An object without a rectangle hands its parent's to its children.
class UiRect : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const;
    /// Makes `Size` this, stretched or not.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// Whether it has a size of its own or stretches, as against following its picture or text.
    bool HasOwnSize() const { return extra_ || anchors_.min != anchors_.max; }

    // These keep the anchored position.
    Anchors GetAnchors() const { return anchors_; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// Makes it cover just what its anchors span.
    void ClearOffsets();

    /// The rectangle in its object's own space.
    Rect Area() const;
    Rect WorldArea() const { return Self().ToWorld().Bounds(Area()); }

    /// Follows the anchor, should the parent's rectangle have changed. The canvas calls it every frame.
    void Follow();

    /// Layout groups pass over this child.
    bool ignoreLayout = false;

protected:
    void Wake() override { Follow(); }
    void OnReparented() override;

private:
    std::optional<Vec2> Extra() const { return extra_; }
    void SetExtra(std::optional<Vec2> extra);
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    void Reshaped();

    Anchors anchors_;
    Vec2 pivot_{0.5F, 0.5F};
    /// The size, less whatever the anchors span.
    std::optional<Vec2> extra_;
    Vec2 anchored_;
    /// Where the anchor was when the object was last placed, in the parent's space.
    Vec2 anchorPoint_;
};

/// The object's rectangle. One is added if it has none.
inline UiRect& RectOf(Object& object) { return object.GetOrAdd<UiRect>(); }
inline UiRect& RectOf(const Component& component) { return RectOf(component.Self()); }

}  // namespace hall
