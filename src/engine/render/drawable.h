#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace hall {

/// A component that shows something. While it is enabled and its object is active, every camera that sees the object's
/// layer asks it to draw. There is nothing to register: the renderer walks the scene.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    /// Shown only inside the sprite masks whose range holds its order.
    Masking masking = Masking::None;

    static void Describe(Schema<Drawable>& schema);

    SortKey Sorting() const;

    /// Adds its triangles, in world coordinates. It may not change the scene.
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace hall
