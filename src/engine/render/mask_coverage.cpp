/*
 * Keeps one render target for each draw list, matched by position, and redraws it only as far as
 * its list has changed since the last call. Each slot remembers the list it last drew, which is
 * what the next one is compared with.
 */
#include "engine/render/mask_coverage.h"

namespace hall {

std::vector<const Texture*> MaskCoverage::Update(const std::vector<DrawList>& sets, int width, int height) {
    // Fewer sets than last time destroy the targets at the end, along with the textures handed out
    // for them.
    slots_.resize(sets.size());
    std::vector<const Texture*> textures;
    for (size_t index = 0; index < sets.size(); ++index) {
        Slot& slot = slots_[index];
        if (!slot.target || slot.target->Width() != width || slot.target->Height() != height) {
            slot.target = std::make_unique<RenderTarget>(width, height);
            slot.drawn = {sets[index], {}};
            slot.changes.Start(slot.drawn, width, height);
            slot.target->Draw(slot.drawn.list, kTransparent);
        } else if (slot.drawn.list != sets[index]) {
            // Masks that spread or move change only the tiles that they reach, then and now.
            Composition next{sets[index], {}};
            const std::vector<PixelRect> areas = slot.changes.Next(next);
            slot.drawn = std::move(next);
            slot.target->Draw(slot.drawn.list, kTransparent, {}, areas);
        }
        textures.push_back(slot.target.get());
    }
    return textures;
}

}  // namespace hall
