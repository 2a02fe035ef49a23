#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/pixel_grid.h"

namespace hall {
namespace {

/// Smaller pictures gain less from unfiltered drawing than a batch of their own costs.
constexpr float kLeastSharpTexels = 128 * 128;
constexpr float kPixelTolerance = 0.01F;
constexpr float kWorldTolerance = 0.001F;
constexpr int kQuadCorners = 6;
/// What is left of an area once covers are cut from it is at most this many rectangles.
constexpr size_t kMostPieces = 24;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return Rect::Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

bool Covers(const Rect& outer, const Rect& inner) {
    const Vec2 slack{kWorldTolerance, kWorldTolerance};
    return outer.Contains(inner.Min() + slack) && outer.Contains(inner.Max() - slack);
}

BlendFactor ReadFactor(const Material& material, std::string_view name, BlendFactor fallback) {
    return static_cast<BlendFactor>(material.GetFloat(name, static_cast<float>(fallback)));
}

void ApplyMaterial(DrawState& state, const Material& material) {
    state.shader = material.GetShader();
    state.source = ReadFactor(material, "_BlendSrc", state.source);
    state.destination = ReadFactor(material, "_BlendDst", state.destination);
    state.writesAlpha = material.GetFloat("_FactorA", 1) != 0;
    if (!state.picture.texture) {
        state.picture = material.GetTexture(state.shader == Shader::Scribble ? "_SourceTex" : "_MainTex").get();
    }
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

/// Rows in bands of this many pixels, for finding the areas near a triangle quickly.
constexpr int kBandHeight = 32;

int BandOf(const PixelGrid& grid, int row) { return std::clamp(row, 0, grid.Height() - 1) / kBandHeight; }

/// The band that holds a height in the world.
int BandAt(const PixelGrid& grid, float y) {
    return BandOf(grid, static_cast<int>(std::floor(grid.ToPixels({0, y}).y)));
}

/// The part of an area that a cover hides from all drawn before the vertex `from`.
struct Hidden {
    PixelRect pixels;
    int from = 0;
    int to = 0;  ///< the end of the cover's own vertices
};

/// `from` without `hole`: up to four rectangles.
void Subtract(const PixelRect& from, const PixelRect& hole, std::vector<PixelRect>& into) {
    const PixelRect inside = Overlap(from, hole);
    if (inside.width <= 0 || inside.height <= 0) return into.push_back(from);
    const int below = inside.y + inside.height;
    const int right = inside.x + inside.width;
    const PixelRect parts[] = {{from.x, from.y, from.width, inside.y - from.y},
                               {from.x, below, from.width, from.y + from.height - below},
                               {from.x, inside.y, inside.x - from.x, inside.height},
                               {right, inside.y, from.x + from.width - right, inside.height}};
    for (const PixelRect& part : parts) {
        if (part.width > 0 && part.height > 0) into.push_back(part);
    }
}

/// What can be seen of one area of the triangles that a batch draws: the area within the batch's clip, less what the
/// covers that come later hide. Asked about triangles in the order in which they are drawn.
///
/// A cover's solid inside may be drawn before everything else only if nothing drawn earlier lands on it: each triangle
/// before it must have been cut away where it hides. A cover that an area cut too finely leaves out, or that a triangle
/// drawn whole lies under, is drawn in its place instead, which shows the same.
class Visible {
public:
    explicit Visible(std::span<const Hidden> hidden) : hidden_(hidden), drawnUnder_(hidden.size()) {}

    void Start(PixelRect shown) {
        shown_ = shown;
        stale_ = true;
    }

    PixelRect Shown() const { return shown_; }

    /// The pixels that the triangle beginning at the vertex `corner` may touch.
    const std::vector<PixelRect>& At(int corner) {
        while (next_ < hidden_.size() && hidden_[next_].from <= corner) ++next_, stale_ = true;
        if (std::exchange(stale_, false)) Gather();
        return parts_;
    }

    /// Of the covers of the picture that the triangle last asked about belongs to, those whose insides come first.
    const std::vector<PixelRect>& Own(int corner) {
        own_.clear();
        for (size_t index = next_; index > 0 && corner < hidden_[index - 1].to; --index) {
            if (index - 1 < leftOutFrom_ && !drawnUnder_[index - 1]) own_.push_back(hidden_[index - 1].pixels);
        }
        return own_;
    }

    /// Says that a triangle drawn whole, not cut by the covers after it, may touch these pixels.
    void DrawnOver(PixelRect pixels) {
        for (size_t index = next_; index < hidden_.size(); ++index) {
            const PixelRect both = Overlap(hidden_[index].pixels, pixels);
            if (both.width > 0 && both.height > 0) drawnUnder_[index] = 1;
        }
    }

private:
    void Gather() {
        parts_.clear();
        if (shown_.width > 0 && shown_.height > 0) parts_.push_back(shown_);
        // Leaving a cover out only draws more than is seen, so an area cut too finely keeps the rest.
        size_t index = next_;
        for (; index < hidden_.size() && !parts_.empty(); ++index) {
            if (parts_.size() >= kMostPieces) {
                leftOutFrom_ = std::min(leftOutFrom_, index);
                break;
            }
            left_.clear();
            for (const PixelRect& part : parts_) Subtract(part, hidden_[index].pixels, left_);
            parts_.swap(left_);
        }
    }

    std::span<const Hidden> hidden_;
    std::vector<uint8_t> drawnUnder_;
    size_t leftOutFrom_ = std::numeric_limits<size_t>::max();
    PixelRect shown_;
    size_t next_ = 0;
    bool stale_ = true;
    std::vector<PixelRect> parts_;
    std::vector<PixelRect> left_;
    std::vector<PixelRect> own_;
};

/// A triangle, or what is left of it once a rectangle has cut it: at most seven corners.
struct Polygon {
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    std::array<Corner, 8> corners;
    int count = 0;
};

/// The part of a polygon on the inner side of a line upright or level, where `along` is at least `edge` or, when
/// `upTo`, at most.
Polygon Keep(const Polygon& polygon, float Vec2::*along, float edge, bool upTo) {
    const auto inside = [&](const Polygon::Corner& corner) {
        return upTo ? corner.position.*along <= edge : corner.position.*along >= edge;
    };
    Polygon kept;
    for (int index = 0; index < polygon.count; ++index) {
        const Polygon::Corner& from = polygon.corners[index];
        const Polygon::Corner& to = polygon.corners[(index + 1) % polygon.count];
        if (inside(from)) kept.corners[kept.count++] = from;
        if (inside(from) == inside(to)) continue;
        // An edge that two triangles share is cut at the same point from both sides.
        const bool forward = std::pair(from.position.x, from.position.y) < std::pair(to.position.x, to.position.y);
        const Polygon::Corner& start = forward ? from : to;
        const Polygon::Corner& end = forward ? to : from;
        const float share = (edge - start.position.*along) / (end.position.*along - start.position.*along);
        Polygon::Corner cut{start.position + (end.position - start.position) * share,
                            start.uv + (end.uv - start.uv) * share};
        cut.position.*along = edge;
        kept.corners[kept.count++] = cut;
    }
    return kept;
}

/// Whether cutting a triangle keeps the pixels that it fills. The corners of a cut lie on its edges only as nearly as
/// numbers allow, so a sloping edge comes out a little different; only the diagonal of an upright rectangle, which both
/// of its halves cut at the same points, is safe.
bool CutsExactly(std::span<const Vertex> vertices, int corner) {
    const auto slopingEdge = [&](int first) -> std::optional<std::pair<Vec2, Vec2>> {
        std::optional<std::pair<Vec2, Vec2>> found;
        for (int side = 0; side < 3; ++side) {
            const Vec2 from = vertices[first + side].position;
            const Vec2 to = vertices[first + (side + 1) % 3].position;
            if (from.x == to.x || from.y == to.y) continue;
            if (found) return std::pair(Vec2{}, Vec2{});  // two sloping edges: one is on the outside
            found = std::minmax(from, to, [](Vec2 a, Vec2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
        }
        return found;
    };
    const auto edge = slopingEdge(corner);
    if (!edge) return true;
    if (edge->first == edge->second) return false;
    for (const int other : {corner - 3, corner + 3}) {
        if (other >= 0 && other + 3 <= std::ssize(vertices) && slopingEdge(other) == edge) return true;
    }
    return false;
}

/// The four lines that slice one axis. Borders that don't fit shrink together.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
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
    const Rect shown = Intersection(part, sprite.InkOnCanvas());
    if (shown.width <= 0 || shown.height <= 0) return;

    const Vec2 stretch = area.Size() / part.Size();
    const auto inArea = [&](Rect onCanvas) {
        return Rect::Between(area.Min() + (onCanvas.Min() - part.Min()) * stretch,
                             area.Min() + (onCanvas.Max() - part.Min()) * stretch);
    };
    const auto texelsOf = [&](Rect onCanvas) {
        const Rect ink = sprite.InkOnCanvas();
        return Rect{static_cast<float>(sprite.source.x) + onCanvas.x - ink.x,
                    static_cast<float>(sprite.source.y) + ink.Max().y - onCanvas.Max().y, onCanvas.width,
                    onCanvas.height};
    };
    DrawState state = StateFor(sprite.texture.get(), material);
    const bool solid = tint.a >= 1 && !material && masking_ == Masking::None;
    state.opaque = sprite.opaque && solid;
    const std::optional<Pixel> pixel = Prepare(state, texelsOf(shown), toWorld, inArea(shown), tint);
    if (!pixel) return;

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

    if (!solid || !upright) return;
    for (const PixelRect& inside : sprite.solid) {
        const Rect covered = Intersection(sprite.OnCanvas(inside), shown);
        if (covered.width <= 0 || covered.height <= 0) continue;
        Rect inWorld = toWorld.Bounds(inArea(covered));
        if (state.clip) inWorld = Intersection(inWorld, *state.clip);
        if (inWorld.width > 0 && inWorld.height > 0) {
            covers_.push_back({inWorld, from, static_cast<int>(vertices_.size())});
        }
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toWorld, Rect area, float unitsPerPixel, Color tint,
                         const Material* material) {
    const Border& border = sprite.border;
    const auto fromX = SliceLines(0, sprite.size.x, border.left, border.right);
    const auto fromY = SliceLines(0, sprite.size.y, border.bottom, border.top);
    const auto toX = SliceLines(area.x, area.width, border.left * unitsPerPixel, border.right * unitsPerPixel);
    const auto toY = SliceLines(area.y, area.height, border.bottom * unitsPerPixel, border.top * unitsPerPixel);
    // Borders that meet leave no middle to stretch; the seam between them serves as one.
    const auto cell = [](const std::array<float, 4>& lines, size_t index) {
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
        const Pixel tint = vertices[std::min(corner / 3 * 3 + 2, vertices.size() - 1)].tint;
        vertices_.push_back({toWorld.Point(vertex.position), vertex.uv, tint});
    }
}

DrawList DrawList::CutTo(std::span<const PixelRect> areas, int width, int height) const {
    const PixelGrid grid(view_, width, height);

    // The areas that reach each band of rows, so that a triangle is held only against those near it.
    std::vector<std::vector<int>> bands((grid.Height() + kBandHeight - 1) / kBandHeight);
    for (int index = 0; index < std::ssize(areas); ++index) {
        const PixelRect& area = areas[index];
        if (area.width <= 0 || area.height <= 0) continue;
        for (int band = BandOf(grid, area.y); band <= BandOf(grid, area.y + area.height - 1); ++band) {
            bands[band].push_back(index);
        }
    }
    // What the covers hide of each area, in the order in which they are drawn.
    std::vector<std::vector<Hidden>> hidden(areas.size());
    for (const Cover& cover : covers_) {
        const PixelRect pixels = grid.ToPixels(cover.area, Rounding::Inside);
        for (size_t index = 0; index < areas.size(); ++index) {
            const PixelRect part = Overlap(pixels, areas[index]);
            if (part.width > 0 && part.height > 0) hidden[index].push_back({part, cover.from, cover.to});
        }
    }
    std::vector<Visible> visible;
    visible.reserve(areas.size());
    for (const std::vector<Hidden>& inArea : hidden) visible.emplace_back(inArea);
    std::vector<int> lastMet(areas.size(), -1);

    // The solid insides of the covers hide all that came before them, and no two of them overlap once the later ones
    // are cut away, so they are drawn first and without blending, which costs much less.
    DrawList cut(view_, pixelsPerUnit_);
    DrawList insides(view_, pixelsPerUnit_);
    cut.vertices_.reserve(vertices_.size());
    std::vector<PixelRect> rim;
    std::vector<PixelRect> left;
    // Triangles that cutting would change are drawn whole, in a batch of their own for each area, which only its area
    // lets through. Areas don't overlap, so they wait until a triangle that is cut meets their area.
    std::vector<std::vector<Vertex>> whole(areas.size());
    std::vector<int> waiting;
    for (const Batch& batch : batches_) {
        DrawState inside = batch.state;
        inside.opaque = true;
        for (size_t index = 0; index < areas.size(); ++index) {
            visible[index].Start(batch.state.clip
                                     ? Overlap(areas[index], grid.ToPixels(*batch.state.clip, Rounding::Centres))
                                     : areas[index]);
        }
        int first = static_cast<int>(cut.vertices_.size());
        const auto endRun = [&] {
            const int end = static_cast<int>(cut.vertices_.size());
            if (end > first) cut.batches_.push_back({batch.state, first, end - first});
            first = end;
        };
        const auto drawWaiting = [&] {
            if (waiting.empty()) return;
            endRun();
            for (const int index : waiting) {
                DrawState state = batch.state;
                state.clip = grid.InWorld(visible[index].Shown());
                cut.batches_.push_back(
                    {state, static_cast<int>(cut.vertices_.size()), static_cast<int>(whole[index].size())});
                cut.vertices_.insert(cut.vertices_.end(), whole[index].begin(), whole[index].end());
                whole[index].clear();
            }
            waiting.clear();
            first = static_cast<int>(cut.vertices_.size());
        };
        for (int corner = batch.first; corner < batch.first + batch.count; corner += 3) {
            const std::span<const Vertex, 3> triangle(&vertices_[corner], 3);
            const Rect bounds = BoundsOf(triangle);
            const bool exact = CutsExactly(vertices_, corner);
            for (int band = BandAt(grid, bounds.Max().y); band <= BandAt(grid, bounds.y); ++band) {
                for (const int index : bands[band]) {
                    // An area over several bands is met once.
                    if (std::exchange(lastMet[index], corner) == corner) continue;
                    const std::vector<PixelRect>& parts = visible[index].At(corner);
                    if (!exact) {
                        const PixelRect reached =
                            Overlap(grid.ToPixels(bounds, Rounding::Outside), visible[index].Shown());
                        if (std::ranges::none_of(parts, [&](const PixelRect& part) {
                                const PixelRect both = Overlap(part, reached);
                                return both.width > 0 && both.height > 0;
                            })) {
                            continue;
                        }
                        visible[index].DrawnOver(reached);
                        if (whole[index].empty()) waiting.push_back(index);
                        whole[index].insert(whole[index].end(), triangle.begin(), triangle.end());
                        continue;
                    }
                    // Whatever waits in this area comes before.
                    if (!whole[index].empty()) drawWaiting();
                    const std::vector<PixelRect>& own = visible[index].Own(corner);
                    if (own.empty()) {
                        for (const PixelRect& part : parts) cut.AddCut(triangle, grid.InWorld(part), bounds);
                        continue;
                    }
                    rim = parts;
                    for (const PixelRect& solid : own) {
                        for (const PixelRect& part : parts) {
                            const PixelRect inner = Overlap(part, solid);
                            if (inner.width <= 0 || inner.height <= 0) continue;
                            insides.Extend(inside, 0);
                            const size_t before = insides.vertices_.size();
                            insides.AddCut(triangle, grid.InWorld(inner), bounds);
                            insides.batches_.back().count += static_cast<int>(insides.vertices_.size() - before);
                        }
                        left.clear();
                        for (const PixelRect& part : rim) Subtract(part, solid, left);
                        rim.swap(left);
                    }
                    for (const PixelRect& part : rim) cut.AddCut(triangle, grid.InWorld(part), bounds);
                }
            }
        }
        drawWaiting();
        endRun();
    }
    std::erase_if(insides.batches_, [](const Batch& batch) { return batch.count == 0; });
    if (insides.batches_.empty()) {
        cut.coversView_ = coversView_;
        return cut;
    }
    const int shift = static_cast<int>(insides.vertices_.size());
    insides.vertices_.insert(insides.vertices_.end(), cut.vertices_.begin(), cut.vertices_.end());
    for (Batch batch : cut.batches_) {
        batch.first += shift;
        insides.batches_.push_back(batch);
    }
    insides.coversView_ = coversView_;
    return insides;
}

void DrawList::AddCut(std::span<const Vertex, 3> triangle, const Rect& piece, const Rect& bounds) {
    if (!bounds.Overlaps(piece)) return;
    if (piece.Contains(bounds.Min()) && piece.Contains(bounds.Max())) {
        vertices_.insert(vertices_.end(), triangle.begin(), triangle.end());
        return;
    }
    Polygon kept{{{{triangle[0].position, triangle[0].uv},
                   {triangle[1].position, triangle[1].uv},
                   {triangle[2].position, triangle[2].uv}}},
                 3};
    kept = Keep(kept, &Vec2::x, piece.x, false);
    kept = Keep(kept, &Vec2::x, piece.Max().x, true);
    kept = Keep(kept, &Vec2::y, piece.y, false);
    kept = Keep(kept, &Vec2::y, piece.Max().y, true);
    // A fan, every corner with the triangle's one tint.
    const Pixel tint = triangle[2].tint;
    for (int next = 1; next + 1 < kept.count; ++next) {
        for (const int index : {0, next, next + 1}) {
            vertices_.push_back({kept.corners[index].position, kept.corners[index].uv, tint});
        }
    }
}

bool DrawList::Shows(const Affine& toWorld, Rect area) const {
    const Rect bounds = toWorld.Bounds(area);
    return bounds.Overlaps(view_) && (clips_.empty() || bounds.Overlaps(clips_.back()));
}

void DrawList::PushClip(Rect area) { clips_.push_back(clips_.empty() ? area : Intersection(area, clips_.back())); }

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
    if (material) ApplyMaterial(state, *material);
    return state;
}

std::optional<Pixel> DrawList::Prepare(DrawState& state, Rect texels, const Affine& toWorld, Rect area, Color tint) {
    const Pixel pixel = ToPixel(tint);
    const Rect bounds = toWorld.Bounds(area);
    if (pixel.a == 0 || bounds.width <= 0 || bounds.height <= 0) return std::nullopt;
    if (!bounds.Overlaps(view_) || (state.clip && !bounds.Overlaps(*state.clip))) return std::nullopt;

    const bool upright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0;
    state.sharp = upright && LiesOnPixels(texels, bounds);
    if (upright && state.opaque && !state.clip && Covers(bounds, view_)) {
        vertices_.clear();
        batches_.clear();
        covers_.clear();
        coversView_ = true;
    }
    return pixel;
}

void DrawList::AddCorners(const DrawState& state, Rect texels, const Affine& toWorld, Rect area, Pixel pixel) {
    const Texture* texture = state.picture.texture;
    const Vec2 size = texture ? texture->Size() : Vec2{1, 1};
    const Vec2 from = texels.Min() / size;
    const Vec2 to = texels.Max() / size;
    const Vertex bottomLeft{toWorld.Point(area.Min()), {from.x, to.y}, pixel};
    const Vertex bottomRight{toWorld.Point({area.Max().x, area.y}), to, pixel};
    const Vertex topRight{toWorld.Point(area.Max()), {to.x, from.y}, pixel};
    const Vertex topLeft{toWorld.Point({area.x, area.Max().y}), from, pixel};
    Extend(state, kQuadCorners);
    vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

bool DrawList::LiesOnPixels(Rect texels, Rect bounds) const {
    if (texels.width * texels.height < kLeastSharpTexels) return false;
    const PixelGrid grid(view_, static_cast<int>(std::lround(view_.width * pixelsPerUnit_)),
                         static_cast<int>(std::lround(view_.height * pixelsPerUnit_)));
    const Vec2 topLeft = grid.ToPixels({bounds.x, bounds.Max().y});
    const Vec2 bottomRight = grid.ToPixels({bounds.Max().x, bounds.y});
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kPixelTolerance; };
    return Distance(bottomRight - topLeft, texels.Size()) < kPixelTolerance && whole(topLeft.x) && whole(topLeft.y) &&
           whole(texels.x) && whole(texels.Max().y);
}

void DrawList::Extend(const DrawState& state, int count) {
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<int>(vertices_.size()), 0});
    }
    batches_.back().count += count;
}

}  // namespace hall
