#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/layer.h"

namespace hall {

/// The scene as it looks at one moment, ready to be drawn. Equal compositions give equal pictures.
struct Composition {
    DrawList list;
    /// For each set of masks that the list refers to, the shapes that make it up.
    std::vector<DrawList> maskSets;

    bool operator==(const Composition&) const = default;
};

/// Asks every running drawable on `layers` to add itself to `list`, from back to front.
Composition Compose(DrawList list, LayerMask layers);

}  // namespace hall
