#pragma once

#include "engine/ui/ui_rect.h"

namespace hall {

/// Room left free inside a rectangle's edges. Templates write [left, top, right, bottom], or one number for all.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

void ReadField(const FieldSource& source, Margins& margins);

/// Places its object's children, every frame. Inactive children take no room.
class UiLayout : public Component {
public:
    static void Describe(Schema<UiLayout>& schema);

    Margins margins;
    /// Between neighbours, across and down.
    Vec2 spacing;
    /// Where the children lie when there is room to spare.
    Align align = Align::Centre;
    /// The rectangle takes the size of its children and margins.
    bool fit = false;

    /// Places the children now.
    virtual void Arrange() = 0;

protected:
    std::vector<UiRect*> Members() const;
    /// Where a block of children of this size goes. Resizes the rectangle first if it is to fit.
    Rect PlaceBlock(Vec2 size) const;
    /// Puts the child's top left corner there.
    static void Place(UiRect& child, Vec2 topLeft);
    /// Children of their own sizes, one after the other along `axis`, which is (1, 0) or (0, 1).
    void ArrangeInLine(Vec2 axis) const;
};

/// From left to right.
class UiRow : public UiLayout {
public:
    void Arrange() override { ArrangeInLine({1, 0}); }
};

/// From top to bottom.
class UiColumn : public UiLayout {
public:
    void Arrange() override { ArrangeInLine({0, 1}); }
};

/// Children of one size. With a number of `columns` they fill row after row, with a number of `rows` column after
/// column, and with neither as many go in a row as there is room for.
class UiGrid : public UiLayout {
public:
    static void Describe(Schema<UiGrid>& schema);

    Vec2 cellSize{100, 100};
    int columns = 0;
    int rows = 0;

    void Arrange() override;

private:
    int PerLine() const;
};

}  // namespace hall
