#pragma once

#include <limits>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace hall {

/// An unseen shape through which masked drawables show (see `Drawable::masking`), as far as its sprite is opaque.
/// It applies to every masked drawable of the scene whose order is in its range, whatever their layers. Masks add up.
class SpriteMask : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema);

    SpritePtr sprite;
    /// Both ends are included.
    int fromOrder = std::numeric_limits<int>::min();
    int toOrder = std::numeric_limits<int>::max();

    bool AppliesTo(int order) const { return sprite && fromOrder <= order && order <= toOrder; }
};

}  // namespace hall
