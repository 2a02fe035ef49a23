#include "engine/render/mask_coverage.h"

#include <algorithm>
#include <cmath>

namespace hall {
namespace {

/// The pixels of a target of this size that a list's shapes may reach, with one to spare for smooth edges.
PixelRect ReachOf(const DrawList& list, int width, int height) {
    if (list.Vertices().empty()) return {};
    Vec2 min = list.Vertices().front().position;
    Vec2 max = min;
    for (const Vertex& vertex : list.Vertices()) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    const Rect view = list.View();
    const Vec2 perUnit{static_cast<float>(width) / view.width, static_cast<float>(height) / view.height};
    const int left = std::max(0, static_cast<int>(std::floor((min.x - view.x) * perUnit.x)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil((max.x - view.x) * perUnit.x)) + 1);
    const int top = std::max(0, static_cast<int>(std::floor((view.Max().y - max.y) * perUnit.y)) - 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil((view.Max().y - min.y) * perUnit.y)) + 1);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect Around(PixelRect a, PixelRect b) {
    if (a.width == 0 || a.height == 0) return b;
    if (b.width == 0 || b.height == 0) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

std::vector<const Texture*> MaskCoverage::Update(const std::vector<DrawList>& sets, int width, int height) {
    slots_.resize(sets.size());
    std::vector<const Texture*> textures;
    for (size_t index = 0; index < sets.size(); ++index) {
        auto& [target, drawn] = slots_[index];
        const bool fits = target && target->Width() == width && target->Height() == height;
        if (!fits) {
            target = std::make_unique<RenderTarget>(width, height);
            drawn = sets[index];
            target->Draw(drawn, kTransparent);
        } else if (drawn != sets[index]) {
            // A mask that moves or grows changes only the pixels where it was and where it is.
            const PixelRect area = Around(ReachOf(drawn, width, height), ReachOf(sets[index], width, height));
            drawn = sets[index];
            target->Draw(drawn, kTransparent, {}, std::span(&area, 1));
        }
        textures.push_back(target.get());
    }
    return textures;
}

}  // namespace hall
