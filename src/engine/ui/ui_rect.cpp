/*
 * Works out a rectangle's size and place from its anchors, pivot and parent, and keeps the
 * object's local position in step. That position is the sum of `anchorPoint_`, where the anchor
 * was last seen, and `anchored_`, the offset from it. A change of shape makes the rectangles below
 * follow at once, since their anchors hang on this one's area.
 */
#include "engine/ui/ui_rect.h"

#include <array>

#include "engine/ui/ui_graphic.h"

namespace hall {

Vec2 FractionOf(Align align) {
    // In the order of `Align`, whose value is the index.
    constexpr std::array<Vec2, 9> kFractions{
        {{0.5F, 0.5F}, {0, 0.5F}, {1, 0.5F}, {0.5F, 1}, {0.5F, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    return kFractions[static_cast<size_t>(align)];
}

void ReadField(const FieldSource& source, Anchors& anchors) {
    const Json& json = source.json;
    if (json.IsArray()) {
        anchors.min = {json[0].Float(), json[1].Float()};
        anchors.max = json.Size() > 2 ? Vec2{json[2].Float(), json[3].Float()} : anchors.min;
    } else if (json.String().starts_with("Stretch")) {
        // In the order of the names given to `ReadEnum` below.
        constexpr std::array<Anchors, 5> kStretches{
            {{{0, 0}, {1, 1}}, {{0, 0.5F}, {1, 0.5F}}, {{0.5F, 0}, {0.5F, 1}}, {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}}};
        anchors = kStretches[ReadEnum(source, "Stretch StretchX StretchY StretchTop StretchBottom")];
    } else {
        Align align{};
        ReadField(source, align);
        anchors = {FractionOf(align), FractionOf(align)};
    }
}

// Fills the optional, so a template that writes a size gives the rectangle one of its own.
static void ReadField(const FieldSource& source, std::optional<Vec2>& size) { ReadField(source, size.emplace()); }

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Property("position", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
        .Property("anchor", &UiRect::GetAnchors, &UiRect::SetAnchors)
        .Property("pivot", &UiRect::Pivot, &UiRect::SetPivot)
        .Property("size", &UiRect::Extra, &UiRect::SetExtra)
        .Field("ignoreLayout", &UiRect::ignoreLayout);
}

// If the object was moved directly, the sum no longer matches and the offset is taken anew from
// where it is now.
Vec2 UiRect::AnchoredPosition() {
    // Kept beside the object's position, and not just derived from it, so that it reads back exactly as it was set.
    if (Self().LocalPosition() != anchorPoint_ + anchored_) anchored_ = Self().LocalPosition() - anchorPoint_;
    return anchored_;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    anchored_ = position;
    anchorPoint_ = AnchorPoint();
    Self().SetLocalPosition(anchorPoint_ + anchored_);
}

Vec2 UiRect::Size() const {
    if (!HasOwnSize()) {
        UiGraphic* graphic = Self().TryGet<UiGraphic>();
        return graphic ? graphic->NativeSize() : Vec2{};
    }
    const Vec2 span = anchors_.max - anchors_.min;
    // Anchored from (0, 0) to (1, 0) in a parent of 300 by 400, an extra of (-20, 50) gives 280 by
    // 50. Without a span the parent's size isn't needed, and isn't asked for.
    return extra_.value_or(Vec2{}) + (span == Vec2{} ? span : ParentArea().Size() * span);
}

void UiRect::SetSize(Vec2 size) { SetExtra(size - ParentArea().Size() * (anchors_.max - anchors_.min)); }

void UiRect::SetExtra(std::optional<Vec2> extra) {
    if (std::exchange(extra_, extra) != extra) Reshaped();
}

void UiRect::ClearOffsets() {
    SetExtra(Vec2{});
    SetAnchoredPosition({});
}

void UiRect::SetAnchors(Anchors anchors) {
    anchors_ = anchors;
    Reshaped();
}

void UiRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Reshaped();
}

// The pivot is the origin: a size of 100 by 40 with pivot (0.5, 0) reaches from (-50, 0) to (50,
// 40).
Rect UiRect::Area() const {
    const Vec2 size = Size();
    return Rect::Between(-size * pivot_, size - size * pivot_);
}

void UiRect::Follow() {
    // The offset is read against the old anchor point before the setter replaces it, so a direct
    // move since the last call is kept.
    if (AnchorPoint() != anchorPoint_) SetAnchoredPosition(AnchoredPosition());
}

void UiRect::OnReparented() {
    // Taking the new parent's anchor point first leaves the object at its local position;
    // otherwise `Follow` would shift it by the difference between the two anchors.
    anchorPoint_ = AnchorPoint();
    Reshaped();
}

// The nearest rectangle above counts, past objects that have none. At the top it is empty, so
// fractions of it add nothing.
Rect UiRect::ParentArea() const {
    const UiRect* parent = Self().Parent() ? Self().Parent()->FindUpwards<UiRect>() : nullptr;
    return parent ? parent->Area() : Rect{};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentArea();
    return parent.Min() + parent.Size() * (anchors_.min + (anchors_.max - anchors_.min) * pivot_);
}

void UiRect::Reshaped() {
    for (UiRect* rect : Self().AllWithin<UiRect>()) rect->Follow();
}

}  // namespace hall
