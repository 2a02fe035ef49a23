/*
 * Turns sprites, quads and loose triangles into world-space vertices, gathered in batches that
 * grow as long as the draw state stays equal. Whole, stretched and sliced sprites all pass through
 * `AddPart`, which, like `AddQuad`, takes a state from `StateFor`, lets `Prepare` finish it or
 * drop the quad, and emits vertices through `AddCorners`. Clips and masking are read when
 * something is added, so they must be set before it. `Extend` has to run before its vertices are
 * pushed, because a new batch begins at the current vertex count. Covers index the same vertices,
 * so the two must be cleared together.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/pixel_grid.h"

namespace hall {
namespace {

/// Smaller pictures gain less from unfiltered drawing than a batch of their own costs.
constexpr float kLeastSharpTexels = 128 * 128;
constexpr float kPixelTolerance = 0.01F;
constexpr float kWorldTolerance = 0.001F;
// Two triangles that share the diagonal from bottom left to top right.
constexpr int kQuadCorners = 6;
/// The software renderer does not always round alike whether a pixel's centre that lies a few thousandths of a pixel
/// from an edge is inside, so that a frame drawn in parts could gain or lose a line of pixels beside an upright edge.
/// Such an edge keeps this far, in pixels, from a line of pixel centres.
constexpr float kClearOfCentres = 1.0F / 64;

// Rectangles that don't meet give an empty one, never a negative size: spans 0 to 2 and 5 to 7
// give a start of 5 and an end raised from 2 to 5.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return Rect::Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

// The corners of `inner` are pulled inwards by the tolerance, so rounding that leaves `outer` a
// hair short doesn't count against it.
bool Encloses(const Rect& outer, const Rect& inner) {
    const Vec2 slack{kWorldTolerance, kWorldTolerance};
    return outer.Contains(inner.Min() + slack) && outer.Contains(inner.Max() - slack);
}

// A material holds a factor as the number of its enum value, so the fallback makes the same trip
// to float and back.
BlendFactor ReadFactor(const Material& material, std::string_view name, BlendFactor fallback) {
    return static_cast<BlendFactor>(material.GetFloat(name, static_cast<float>(fallback)));
}

void ApplyMaterial(DrawState& state, const Material& material) {
    state.shader = material.GetShader();
    state.source = ReadFactor(material, "_BlendSrc", state.source);
    state.destination = ReadFactor(material, "_BlendDst", state.destination);
    state.writesAlpha = material.GetFloat("_FactorA", 1) != 0;
    // A picture given by the caller wins over the material's own.
    if (!state.picture.texture) {
        state.picture = material.GetTexture(state.shader == Shader::Scribble ? "_SourceTex" : "_MainTex").get();
    }
    // What a shader's branch doesn't read stays at its default, so materials that differ only in
    // those values still share a batch.
    if (state.shader == Shader::Gray) {
        state.saturation = material.GetFloat("_Gray", 1);
        // In full colour it can share a batch with plain sprites.
        if (state.saturation == 1) state.shader = Shader::Sprite;
    } else if (state.shader != Shader::Sprite) {
        state.reveal = material.GetTexture("_RenderTex").get();
        state.stencil = material.GetTexture("_MaskTex").get();
        state.color = material.GetColor("_Color").WithAlpha(material.GetFloat("_Alpha", 1));
        state.cutoff = material.GetFloat("_Cutoff");
    }
}

/// A place in pixels, moved off the middle of its pixel if it lies too near it.
float ClearOfCentre(float pixels) {
    // With a margin of 1/64, 10.503 lies 0.003 past the centre at 10.5 and moves to 10.515625,
    // while 10.6 stays. A place exactly on the centre moves up.
    const float offCentre = pixels - std::floor(pixels) - 0.5F;
    if (std::abs(offCentre) >= kClearOfCentres) return pixels;
    return std::floor(pixels) + 0.5F + (offCentre < 0 ? -kClearOfCentres : kClearOfCentres);
}

/// The four lines that slice one axis. Borders that don't fit shrink together.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
    // Borders of 30 and 10 on a length of 20 are halved to 15 and 5, so both inner lines fall at
    // 15. Without borders the division is not reached, even for a length of 0.
    const float fit = before + after > length ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

Rect BoundsOf(std::span<const Vertex> vertices) {
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices.subspan(1)) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::Between(min, max);
}

// Channels are clamped before alpha multiplies them, so none exceeds the alpha byte. Red 1, green
// 0.5 and alpha 0.5 give 128, 64 and 128; `byte(1)` is alpha itself.
Pixel ToPixel(Color color) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    const auto byte = [alpha](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, Color tint, const Material* material) {
    AddStretched(sprite, toWorld, sprite.Bounds(), tint, material);
}

void DrawList::AddStretched(const Sprite& sprite, const Affine& toWorld, Rect area, Color tint,
                            const Material* material) {
    AddPart(sprite, Rect::Between({}, sprite.size), toWorld, area, tint, material);
}

void DrawList::AddPart(const Sprite& sprite, Rect part, const Affine& toWorld, Rect area, Color tint,
                       const Material* material) {
    // Only the inked part of the canvas is drawn. This also turns away a `part` without width or
    // height, by which the stretch below would divide.
    const Rect shown = Intersection(part, sprite.InkOnCanvas());
    if (shown.width <= 0 || shown.height <= 0) return;

    // World units for each canvas pixel: a part from 10 to 30 laid over an area from 0 to 5 gives
    // 0.25, so canvas 14 lands at 1.
    const Vec2 stretch = area.Size() / part.Size();
    const auto inArea = [&](Rect onCanvas) {
        return Rect::Between(area.Min() + (onCanvas.Min() - part.Min()) * stretch,
                             area.Min() + (onCanvas.Max() - part.Min()) * stretch);
    };
    // The canvas counts upwards and the texture downwards, so a rectangle's top is measured from
    // the ink's top. With the source at row 100 and ink from 0 to 50, canvas rows 10 to 30 begin
    // at texel row 120.
    const auto texelsOf = [&](Rect onCanvas) {
        const Rect ink = sprite.InkOnCanvas();
        return Rect{static_cast<float>(sprite.source.x) + onCanvas.x - ink.x,
                    static_cast<float>(sprite.source.y) + ink.Max().y - onCanvas.Max().y, onCanvas.width,
                    onCanvas.height};
    };
    DrawState state = StateFor(sprite.texture.get(), material);
    // A tint that lets something through, a material with its own blending or a mask could each
    // leave what lies beneath visible, so with any of them nothing is marked opaque and no cover
    // is recorded.
    const bool solid = tint.a >= 1 && !material && masking_ == Masking::None;
    state.opaque = sprite.opaque && solid;
    const std::optional<Pixel> pixel = Prepare(state, texelsOf(shown), toWorld, inArea(shown), tint);
    if (!pixel) return;

    // Must be read after `Prepare`, which may have emptied the vertices.
    const int from = static_cast<int>(vertices_.size());
    const bool upright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
    // Seams between parts are exact only when they stay upright, and leaving out clear pixels changes nothing only
    // where a clear pixel keeps what lies under it.
    const bool keepsUnder =
        state.destination == BlendFactor::OneMinusSourceAlpha || state.destination == BlendFactor::One;
    if (!sprite.inked.empty() && upright && keepsUnder) {
        for (const PixelRect& inked : sprite.inked) {
            const Rect drawn = Intersection(sprite.OnCanvas(inked), shown);
            if (drawn.width > 0 && drawn.height > 0) AddCorners(state, texelsOf(drawn), toWorld, inArea(drawn), *pixel);
        }
    } else {
        AddCorners(state, texelsOf(shown), toWorld, inArea(shown), *pixel);
    }

    // Turned by an angle, a solid part is no longer an upright rectangle, and its bounds would
    // claim pixels that it doesn't fill.
    if (!solid || !upright) return;
    for (const PixelRect& inside : sprite.solid) {
        const Rect covered = Intersection(sprite.OnCanvas(inside), shown);
        if (covered.width <= 0 || covered.height <= 0) continue;
        Rect inWorld = toWorld.Bounds(inArea(covered));
        // Outside the clip the sprite draws nothing and so hides nothing.
        if (state.clip) inWorld = Intersection(inWorld, *state.clip);
        if (inWorld.width > 0 && inWorld.height > 0) {
            // Each cover spans all the vertices of this call, not just one quad's, so a sprite's
            // inked pieces are not hidden by its own solid parts.
            covers_.push_back({inWorld, from, static_cast<int>(vertices_.size())});
        }
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, Rect area, float unitsPerPixel, Color tint,
                         const Material* material) {
    const Border& border = sprite.border;
    // The same borders slice the canvas in pixels and the area in world units. Each pair of lines
    // shrinks on its own, so a small area squeezes its borders without changing which texels they
    // show.
    const auto fromX = SliceLines(0, sprite.size.x, border.left, border.right);
    const auto fromY = SliceLines(0, sprite.size.y, border.bottom, border.top);
    const auto toX = SliceLines(area.x, area.width, border.left * unitsPerPixel, border.right * unitsPerPixel);
    const auto toY = SliceLines(area.y, area.height, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
    // Borders that meet leave no middle to stretch; the seam between them serves as one.
    const auto cell = [](const std::array<float, 4>& lines, size_t index) {
        // Borders of 10 and 10 on a canvas 20 wide give a middle from 9.99 to 10.01. Left empty,
        // it would be dropped by `AddPart` and leave a gap wherever the area's middle has width.
        const float widen = index == 1 && lines[2] <= lines[1] ? kPixelTolerance : 0;
        return Vec2{lines[index] - widen, lines[index + 1] + widen};
    };
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Vec2 across = cell(fromX, column);
            const Vec2 up = cell(fromY, row);
            AddPart(sprite, Rect::Between({across.x, up.x}, {across.y, up.y}), toWorld,
                    Rect::Between({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}), tint, material);
        }
    }
}

void DrawList::AddQuad(const Texture* texture, PixelRect source, const Affine& toWorld, Rect area, Color tint,
                       const Material* material) {
    const Rect texels{static_cast<float>(source.x), static_cast<float>(source.y), static_cast<float>(source.width),
                      static_cast<float>(source.height)};
    // The state is never marked opaque here, so a quad neither clears the list nor records a
    // cover.
    DrawState state = StateFor(texture, material);
    if (const std::optional<Pixel> pixel = Prepare(state, texels, toWorld, area, tint)) {
        AddCorners(state, texels, toWorld, area, *pixel);
    }
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, const Affine& toWorld,
                            const Material* material) {
    if (vertices.empty()) return;
    Extend(StateFor(texture, material), static_cast<int>(vertices.size()));
    for (size_t corner = 0; corner < vertices.size(); ++corner) {
        const Vertex& vertex = vertices[corner];
        // The tint of the triangle's last corner: vertices 3, 4 and 5 all take that of 5. The cap
        // keeps the index within the span.
        const Pixel tint = vertices[std::min(corner / 3 * 3 + 2, vertices.size() - 1)].tint;
        vertices_.push_back({toWorld.Point(vertex.position), vertex.uv, tint});
        if (corner % 3 != 2) continue;
        // The mapping is in world coordinates, so it waits until all three corners are transformed
        // and stored.
        const std::span<Vertex, 3> triangle(vertices_.end() - 3, 3);
        const TextureMapping mapping = MappingThrough(triangle);
        for (Vertex& each : triangle) each.mapping = mapping;
    }
}

TextureMapping MappingThrough(std::span<const Vertex, 3> corners) {
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 up = corners[2].position - corners[0].position;
    const Vec2 alongAcross = corners[1].uv - corners[0].uv;
    const Vec2 alongUp = corners[2].uv - corners[0].uv;
    // Twice the signed area. Its sign cancels out in the divisions, so corners may run either way
    // round. For (0, 0), (2, 0), (2, 2) with `uv` (0, 1), (1, 1), (1, 0) it is 4, `perX` is (0.5,
    // 0) and `perY` is (0, -0.5).
    const float area = across.x * up.y - across.y * up.x;
    TextureMapping mapping;
    if (area != 0) {
        mapping.perX = (alongAcross * up.y - alongUp * across.y) / area;
        mapping.perY = (alongUp * across.x - alongAcross * up.x) / area;
    }
    mapping.atOrigin = corners[0].uv - mapping.perX * corners[0].position.x - mapping.perY * corners[0].position.y;
    return mapping;
}

bool DrawList::Shows(const Affine& toWorld, Rect area) const {
    const Rect bounds = toWorld.Bounds(area);
    return bounds.Overlaps(view_) && (clips_.empty() || bounds.Overlaps(clips_.back()));
}

// Each entry is already cut to the one below it, so the last alone stands for all open clips.
void DrawList::PushClip(Rect area) { clips_.push_back(clips_.empty() ? area : Intersection(area, clips_.back())); }

// Needs a clip that is still open, as `pop_back` on an empty vector is undefined.
void DrawList::PopClip() { clips_.pop_back(); }

void DrawList::SetMasking(Masking masking, int maskSet) {
    masking_ = masking;
    maskSet_ = maskSet;
}

DrawState DrawList::StateFor(const Texture* texture, const Material* material) const {
    DrawState state;
    state.picture = texture;
    state.masking = masking_;
    state.maskSet = maskSet_;
    if (!clips_.empty()) state.clip = clips_.back();
    // Comes after the picture is set, since the material fills it in only when there is none.
    if (material) ApplyMaterial(state, *material);
    return state;
}

std::optional<Pixel> DrawList::Prepare(DrawState& state, Rect texels, const Affine& toWorld, Rect area, Color tint) {
    const Pixel pixel = ToPixel(tint);
    const Rect bounds = toWorld.Bounds(area);
    // The test is on the rounded byte, so an alpha of 0.001, which comes to 0.255 of 255, is
    // dropped too.
    if (pixel.a == 0 || bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
    if (!bounds.Overlaps(view_) || (state.clip && !bounds.Overlaps(*state.clip))) return std::nullopt;

    const bool upright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
    state.sharp = upright && LiesOnPixels(texels, bounds);
    // A clip would keep the picture from filling the view, and at an angle its bounds would reach
    // further than the picture does. `opaque` must therefore be set by the caller beforehand.
    if (upright && state.opaque && !state.clip && Encloses(bounds, view_)) {
        vertices_.clear();
        batches_.clear();
        covers_.clear();
        coversView_ = true;
    }
    return pixel;
}

void DrawList::AddCorners(const DrawState& state, Rect texels, const Affine& toWorld, Rect area, Pixel pixel) {
    const Texture* texture = state.picture.texture;
    // Without a texture the size of 1 leaves the coordinates as they came.
    const Vec2 size = texture ? texture->Size() : Vec2{1, 1};
    const Vec2 from = texels.Min() / size;
    const Vec2 to = texels.Max() / size;
    Vertex bottomLeft{toWorld.Point(area.Min()), {from.x, to.y}, pixel};
    Vertex bottomRight{toWorld.Point({area.Max().x, area.y}), to, pixel};
    Vertex topRight{toWorld.Point(area.Max()), {to.x, from.y}, pixel};
    Vertex topLeft{toWorld.Point({area.x, area.Max().y}), from, pixel};
    // Without a known scale there are no pixel centres to keep clear of, and the corners stay as
    // they are.
    if (pixelsPerUnit_ > 0 && toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0) {
        const PixelGrid grid = OwnGrid();
        const auto clear = [&grid](Vec2 corner) {
            const Vec2 pixels = grid.ToPixels(corner);
            const Vec2 moved{ClearOfCentre(pixels.x), ClearOfCentre(pixels.y)};
            const Vec2 inWorld = grid.ToWorld(moved);
            // A coordinate that didn't move keeps its exact value, as the way to pixels and back
            // could change its last digits and open a seam with a neighbour.
            return Vec2{moved.x == pixels.x ? corner.x : inWorld.x, moved.y == pixels.y ? corner.y : inWorld.y};
        };
        // Upright, the corners share their sides' places.
        bottomLeft.position = clear(bottomLeft.position);
        topRight.position = clear(topRight.position);
        // Copied rather than worked out again, because `CutsExactly` takes a side for upright only
        // if both its ends are exactly equal.
        bottomRight.position = {topRight.position.x, bottomLeft.position.y};
        topLeft.position = {bottomLeft.position.x, topRight.position.y};
    }
    // The picture lies over the quad as over its first three corners.
    bottomLeft.mapping = MappingThrough(std::array{bottomLeft, bottomRight, topRight});
    // One mapping for both halves, taken after the corners have moved, leaves no jump in the
    // picture along the diagonal.
    bottomRight.mapping = topRight.mapping = topLeft.mapping = bottomLeft.mapping;
    Extend(state, kQuadCorners);
    // The halves stand next to each other, three vertices apart, where `CutsExactly` looks for the
    // triangle that shares a diagonal.
    vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

bool DrawList::LiesOnPixels(Rect texels, Rect bounds) const {
    if (texels.width * texels.height < kLeastSharpTexels) return false;
    const PixelGrid grid = OwnGrid();
    const Vec2 topLeft = grid.ToPixels({bounds.x, bounds.Max().y});
    const Vec2 bottomRight = grid.ToPixels({bounds.Max().x, bounds.y});
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kPixelTolerance; };
    // The size matches to within a hundredth of a pixel, so one corner on whole pixels and one on
    // whole texels settle the rest.
    return Distance(bottomRight - topLeft, texels.Size()) < kPixelTolerance && whole(topLeft.x) && whole(topLeft.y) &&
           whole(texels.x) && whole(texels.Max().y);
}

void DrawList::Append(const DrawState& state, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    Extend(state, static_cast<int>(triangles.size()));
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

// Goes batch by batch, so the first can merge with this list's last if their states are equal.
// Covers are not taken over. `other` must be a different list, as this one grows during the loop.
void DrawList::Append(const DrawList& other) {
    for (const Batch& batch : other.batches_) {
        Append(batch.state, std::span(other.vertices_).subspan(batch.first, batch.count));
    }
}

// Rounds to the nearest whole size, so a product of 799.9999 still counts as 800 pixels.
PixelGrid DrawList::OwnGrid() const {
    return {view_, static_cast<int>(std::lround(view_.width * pixelsPerUnit_)),
            static_cast<int>(std::lround(view_.height * pixelsPerUnit_))};
}

void DrawList::Extend(const DrawState& state, int count) {
    // Only the last batch is compared: joining an earlier one would draw these triangles before
    // those in between.
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().count += count;
}

}  // namespace hall
