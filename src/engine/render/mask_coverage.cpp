#include "engine/render/mask_coverage.h"

namespace hall {

std::vector<const Texture*> MaskCoverage::Update(const std::vector<DrawList>& sets, int width, int height) {
    slots_.resize(sets.size());
    std::vector<const Texture*> textures;
    for (size_t index = 0; index < sets.size(); ++index) {
        auto& [target, drawn] = slots_[index];
        const bool fits = target && target->Width() == width && target->Height() == height;
        if (!fits) target = std::make_unique<RenderTarget>(width, height);
        if (!fits || drawn != sets[index]) {
            drawn = sets[index];
            target->Draw(drawn, kTransparent);
        }
        textures.push_back(target.get());
    }
    return textures;
}

}  // namespace hall
