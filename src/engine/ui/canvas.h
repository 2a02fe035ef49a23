#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace hall {

/// The root of the UI. It covers the screen at 100 canvas units to a world unit, and draws the pictures and texts below
/// it in the order of the tree, on the sorting layer "UI". Its object is on the layer "UI".
///
/// A canvas inside another one only gives its part of the tree a sorting layer and order of its own.
class Canvas : public Drawable {
public:
    Canvas() { sortingLayer = SortingLayer::UI; }

    /// The topmost object that takes a press at this screen position, or null.
    Object* HitAt(Vec2 screenPosition) const;

    /// Fits the screen, then settles anchors and layout groups. The run does this once a frame.
    void LayOut();

    void Draw(DrawList& list) override;

protected:
    void Wake() override;

private:
    void FitScreen();
};

/// The canvases that are showing: `Service<Canvases>()`.
class Canvases {
public:
    void Add(Canvas& canvas);
    void LayOut();
    /// As `Canvas::HitAt`, over all of them.
    Object* HitAt(Vec2 screenPosition) const;

private:
    std::vector<Ref<Canvas>> all_;
};

}  // namespace hall
