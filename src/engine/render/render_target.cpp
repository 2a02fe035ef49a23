#include "engine/render/render_target.h"

#include "engine/render/gl/device.h"

namespace hall {
namespace {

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
    Touch();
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
