/*
 * Places child rectangles in a line or a grid inside their parent's margins. Both arrangements
 * first work out the size of the whole block, let `PlaceBlock` align it (and resize the parent if
 * `fit` is set), then set the children from its top left, rightwards and down. Y points up, so
 * steps down are subtracted.
 */
#include "engine/ui/layout.h"

namespace hall {

void ReadField(const FieldSource& source, Margins& margins) {
    // A single number gives all four sides; otherwise each side is read by its index.
    const auto side = [&](size_t index) { return (source.json.IsNumber() ? source.json : source.json[index]).Float(); };
    margins = {side(0), side(1), side(2), side(3)};
}

void UiLayout::Describe(Schema<UiLayout>& schema) {
    schema.Field("margins", &UiLayout::margins)
        .Field("spacing", &UiLayout::spacing)
        .Field("align", &UiLayout::align)
        .Field("fit", &UiLayout::fit);
}

std::vector<UiRect*> UiLayout::Members() const {
    std::vector<UiRect*> members;
    for (Object* child : Self().Children()) {
        if (child->IsActiveSelf() && !RectOf(*child).ignoreLayout) members.push_back(&RectOf(*child));
    }
    return members;
}

Rect UiLayout::PlaceBlock(Vec2 size) const {
    UiRect& rect = RectOf(*this);
    // The resize must come before `Area` is read. It leaves no spare room, so `align` then has no
    // effect on the block.
    if (fit) rect.SetSize(size + margins.Total());
    const Rect area = rect.Area();
    const Vec2 spare = area.Size() - margins.Total() - size;
    // In an area 100 wide with margins of 10 each side, a block of 60 leaves 20 spare; a fraction
    // of 0.5 puts it at 10 + 10 = 20 from the left.
    const Vec2 corner = area.Min() + Vec2{margins.left, margins.bottom} + spare * FractionOf(align);
    return Rect::Between(corner, corner + size);
}

void UiLayout::Place(UiRect& child, Vec2 topLeft) {
    child.Follow();
    const Rect area = child.Area();
    // `area` is relative to the child's own origin. A 40 by 20 child centred on its origin goes to
    // (20, -10) to put its top left at (0, 0).
    child.Self().SetLocalPosition(topLeft - Vec2{area.x, area.Max().y});
}

void UiLayout::ArrangeInLine(Vec2 axis) const {
    const std::vector<UiRect*> members = Members();
    const Vec2 across{axis.y, axis.x};
    const float gap = Dot(spacing, axis);
    // Starting one gap short cancels the extra gap the loop adds: three members of 50 with a gap
    // of 10 give -10 + 3 * 60 = 170.
    float length = members.empty() ? 0 : -gap;
    float breadth = 0;
    for (const UiRect* member : members) {
        length += Dot(member->Size(), axis) + gap;
        breadth = std::max(breadth, Dot(member->Size(), across));
    }

    const Rect block = PlaceBlock(axis * length + across * breadth);
    const Vec2 rightAndDown{1, -1};
    const Vec2 fromTopLeft{FractionOf(align).x, 1 - FractionOf(align).y};
    Vec2 corner{block.x, block.Max().y};
    for (UiRect* member : members) {
        const Vec2 size = member->Size();
        // `across` limits the alignment shift to the direction across the line, so a smaller
        // member is aligned within the breadth of the largest.
        Place(*member, corner + (block.Size() - size) * across * fromTopLeft * rightAndDown);
        corner += (size + spacing) * axis * rightAndDown;
    }
}

void UiGrid::Describe(Schema<UiGrid>& schema) {
    schema.Inherit<UiLayout>()
        .Field("cellSize", &UiGrid::cellSize)
        .Field("columns", &UiGrid::columns)
        .Field("rows", &UiGrid::rows);
}

int UiGrid::PerLine() const {
    if (columns > 0 || rows > 0) return columns > 0 ? columns : rows;
    // One spacing is added because the last cell needs none after it. With 300 free, cells of 100
    // and spacing 10, 310 / 110 gives 2, as three would need 320.
    const float room = RectOf(*this).Size().x - margins.Total().x + spacing.x;
    return std::max(1, static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0F)));
}

void UiGrid::Arrange() {
    const std::vector<UiRect*> members = Members();
    const int count = static_cast<int>(members.size());
    const int perLine = PerLine();
    const bool byColumn = columns <= 0 && rows > 0;
    const auto cell = [byColumn](int inLine, int line) {
        return Vec2{static_cast<float>(byColumn ? line : inLine), static_cast<float>(byColumn ? inLine : line)};
    };

    // An empty grid keeps the room of one cell.
    const Vec2 cells = cell(std::clamp(count, 1, perLine), std::max(1, (count + perLine - 1) / perLine));
    const Vec2 pitch = cellSize + spacing;
    const Rect block = PlaceBlock(cells * pitch - spacing);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = cell(i % perLine, i / perLine) * pitch;
        // The size is set first, since `Place` reads the child's area to find its top left.
        members[i]->SetSize(cellSize);
        Place(*members[i], {block.x + offset.x, block.Max().y - offset.y});
    }
}

}  // namespace hall
