#include "engine/render/render_target.h"

#include <algorithm>

#include "engine/render/gl/device.h"
#include "engine/render/pixel_grid.h"

namespace hall {
namespace {

/// So many drawings are remembered, for telling what changed since any of them.
constexpr size_t kKeptChanges = 16;

/// The smallest rectangle round both; an empty one counts as none.
PixelRect Around(PixelRect a, PixelRect b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

/// The pixels that a list drawn over a picture of this size may touch.
PixelRect Reach(const DrawList& list, int width, int height) {
    if (list.Vertices().empty()) return {};
    return PixelGrid(list.View(), width, height).ToPixels(BoundsOf(list.Vertices()), Rounding::Outside);
}

/// A list counts upwards and a target's rows count downwards, so the target is shown the space below the x axis.
DrawList ListFor(const Texture& target) { return DrawList(Rect::Between({0, -target.Size().y}, {target.Size().x, 0})); }

}  // namespace

void RenderTarget::Clear(Color color) { Draw(ListFor(*this), color); }

void RenderTarget::CopyFrom(const Texture& source) {
    Material replace;
    replace.SetBlend(BlendFactor::One, BlendFactor::Zero);
    const Rect whole = Rect::Between({}, Size());
    DrawPictures(source, {&whole, 1}, replace);
}

void RenderTarget::DrawPictures(const Texture& picture, std::span<const Rect> areas, const Material& material) {
    DrawList list = ListFor(*this);
    for (const Rect& area : areas) {
        list.AddQuad(&picture, {0, 0, picture.Width(), picture.Height()}, {},
                     {area.x, -area.Max().y, area.width, area.height}, kWhite, &material);
    }
    if (!list.Batches().empty()) Draw(list, std::nullopt);
}

void RenderTarget::DrawTriangles(std::span<const Vec2> corners, const Material& material) {
    std::vector<Vertex> vertices;
    for (const Vec2 corner : corners) vertices.push_back({{corner.x, -corner.y}, {0.5F, 0.5F}});
    DrawList list = ListFor(*this);
    list.AddTriangles(nullptr, vertices, {}, &material);
    Draw(list, std::nullopt);
}

void RenderTarget::Draw(const DrawList& list, std::optional<Color> clear, std::span<const Texture* const> maskSets,
                        std::optional<std::span<const PixelRect>> areas) {
    if (const auto surface = gl::Surface::Of(*this)) DrawOn(*surface, list, clear, maskSets, areas);
    const PixelRect whole{0, 0, Width(), Height()};
    PixelRect area;
    if (areas) {
        for (const PixelRect& part : *areas) area = Around(area, part);
    } else if (clear) {
        area = whole;
    } else {
        area = Reach(list, Width(), Height());
    }
    changes_.push_back({Revision(), Overlap(area, whole)});
    if (changes_.size() > kKeptChanges) changes_.pop_front();
    Touch();
}

PixelRect RenderTarget::ChangedSince(uint64_t revision) const {
    PixelRect area;
    if (revision == Revision()) return area;
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        area = Around(area, change->area);
        if (change->from == revision) return area;
    }
    return {0, 0, Width(), Height()};
}

void DrawOn(const gl::Surface& surface, const DrawList& list, std::optional<Color> clear,
            std::span<const Texture* const> maskSets, std::optional<std::span<const PixelRect>> areas) {
    const PixelRect whole{0, 0, surface.Width(), surface.Height()};
    if (areas) {
        // Cut to the areas, each batch is one draw call, however many they are.
        gl::Draw(list.CutTo(*areas, surface.Width(), surface.Height()), {surface, *areas, clear, maskSets});
    } else {
        gl::Draw(list, {surface, std::span(&whole, 1), clear, maskSets});
    }
}

}  // namespace hall
