#pragma once

#include <memory>
#include <vector>

#include "engine/render/changes.h"
#include "engine/render/composition.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"

namespace hall {

/// Sets of sprite masks, each drawn into a texture whose alpha says how far a pixel is inside. That gives smooth edges
/// and any number of masks for one more texture read. A set is drawn again only in the tiles where it has changed.
class MaskCoverage {
public:
    /// One texture for each set, good until the next call.
    std::vector<const Texture*> Update(const std::vector<DrawList>& sets, int width, int height);

private:
    struct Slot {
        std::unique_ptr<RenderTarget> target;
        Composition drawn;
        ChangeFinder changes;  // It knows `drawn`.
    };

    std::vector<Slot> slots_;
};

}  // namespace hall
