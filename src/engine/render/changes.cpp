#include "engine/render/changes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/render/pixel_grid.h"

namespace hall {
namespace {

/// The picture is compared in squares of this many pixels: a square that the same triangles reach, in the same order,
/// looks the same. Smaller squares hug a moving sparkle closer, and cost more to number.
constexpr int kTileSide = 16;
/// An odd number with its bits well spread.
constexpr uint64_t kStir = 0x9e3779b97f4a7c15U;
/// Texture coordinates that hardly change across a triangle can't be followed back into the world.
constexpr float kLeastDeterminant = 1e-9F;
/// Far beyond any texture, in texture coordinates.
constexpr float kBeyond = 1e6F;

int TilesAlong(int pixels) { return (pixels + kTileSide - 1) / kTileSide; }

/// Stirs a 64-bit value so that every bit of it reaches every bit of the result.
uint64_t Mix(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9U;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebU;
    return value ^ (value >> 31);
}

class Hash {
public:
    template <typename T>
    Hash& Add(const T& value) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
        if constexpr (sizeof(T) == 4) {
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            value_ = Mix(value_ + bits);
        } else if constexpr (sizeof(T) == 8) {
            uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            value_ = Mix(value_ + bits);
        } else {
            value_ = Mix(value_ + static_cast<uint64_t>(value));
        }
        return *this;
    }
    Hash& Add(Vec2 value) { return Add(value.x).Add(value.y); }
    Hash& Add(Pixel value) { return Add(std::bit_cast<uint32_t>(value)); }
    Hash& Add(Color value) { return Add(value.r).Add(value.g).Add(value.b).Add(value.a); }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0x9e3779b97f4a7c15U;
};

/// What stands for a texture in a tile's number: its revision, or, for a texture that tells where it changed, the
/// texture itself, since where it changed is found apart.
uint64_t HashedAs(const TextureUse& use) {
    return use.texture && use.texture->TellsChanges() ? reinterpret_cast<uintptr_t>(use.texture) : use.revision;
}

uint64_t HashOf(const DrawState& state) {
    Hash hash;
    hash.Add(static_cast<int>(state.shader));
    for (const TextureUse& use : {state.picture, state.reveal, state.stencil}) hash.Add(HashedAs(use));
    hash.Add(state.color).Add(state.saturation).Add(state.cutoff);
    hash.Add(static_cast<int>(state.source)).Add(static_cast<int>(state.destination));
    hash.Add(state.writesAlpha).Add(state.opaque).Add(state.sharp);
    if (state.clip) hash.Add(state.clip->Min()).Add(state.clip->Size());
    return hash.Add(static_cast<int>(state.masking)).Add(state.maskSet).Value();
}

}  // namespace

/// For each tile of the picture, one number made from the triangles that reach it, in their order. Equal numbers mean
/// equal tiles, but for a chance of one in 2^64.
class Tiles {
public:
    void Fingerprint(const DrawList& list, int width, int height) {
        grid_ = PixelGrid(list.View(), width, height);
        columns_ = TilesAlong(width);
        rows_ = TilesAlong(height);
        hashes_.assign(static_cast<size_t>(columns_) * rows_, 0);
        masked_.assign(hashes_.size(), 0);
        changed_.assign(hashes_.size(), 0);
        telling_.clear();
        for (const auto& [state, first, count] : list.Batches()) {
            for (const TextureUse& use : {state.picture, state.reveal, state.stencil}) {
                if (use.texture && use.texture->TellsChanges() && !RevisionOf(use.texture)) {
                    telling_.emplace_back(use.texture, use.revision);
                }
            }
            const uint64_t stateHash = HashOf(state);
            const bool masked = state.masking != Masking::None;
            for (int corner = first; corner < first + count; corner += 3) {
                AddTriangle(state, std::span(list.Vertices()).subspan(corner).first<3>(), stateHash, masked);
            }
        }
    }

    int Width() const { return grid_.Width(); }
    int Height() const { return grid_.Height(); }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    uint64_t HashAt(int column, int row) const { return hashes_[row * columns_ + column]; }
    bool IsMaskedAt(int column, int row) const { return masked_[row * columns_ + column] != 0; }
    bool HasChangedAt(int column, int row) const { return changed_[row * columns_ + column] != 0; }

    /// The revision of a texture that tells its changes, as this list drew it.
    std::optional<uint64_t> RevisionOf(const Texture* texture) const {
        const auto found = std::ranges::find(telling_, texture, &std::pair<const Texture*, uint64_t>::first);
        return found == telling_.end() ? std::nullopt : std::optional(found->second);
    }

    /// Marks the squares where the textures that changed since `before` show their changes.
    void MarkChanges(const DrawList& list, const Tiles& before) {
        for (const auto& [texture, revision] : telling_) {
            const std::optional<uint64_t> was = before.RevisionOf(texture);
            if (!was || *was == revision) continue;
            const PixelRect area = texture->ChangedSince(*was);
            if (area.width <= 0 || area.height <= 0) continue;
            for (const auto& [state, first, count] : list.Batches()) {
                if (state.picture.texture != texture && state.reveal.texture != texture &&
                    state.stencil.texture != texture) {
                    continue;
                }
                for (int corner = first; corner < first + count; corner += 3) {
                    MarkWhereShown(state, std::span(list.Vertices()).subspan(corner).first<3>(), *texture, area);
                }
            }
        }
    }

private:
    /// Marks the squares where a triangle shows `area` of a texture.
    void MarkWhereShown(const DrawState& state, std::span<const Vertex, 3> corners, const Texture& texture,
                        PixelRect area) {
        Rect shown = BoundsOf(corners);
        const Vec2 across = corners[1].uv - corners[0].uv;
        const Vec2 down = corners[2].uv - corners[0].uv;
        const float determinant = across.x * down.y - across.y * down.x;
        if (texture.wrap == TextureWrap::Clamp && std::abs(determinant) > kLeastDeterminant) {
            // From texture coordinates to the world, for this triangle. Filtering reaches a texel further, and an
            // edge texel is stretched beyond the edge.
            const Vec2 size = texture.Size();
            const auto side = [](int from, int to, int whole) {
                return std::pair{from <= 0 ? -kBeyond : (from - 1.0F) / whole,
                                 to >= whole ? kBeyond : (to + 1.0F) / whole};
            };
            const auto [uFrom, uTo] = side(area.x, area.x + area.width, static_cast<int>(size.x));
            const auto [vFrom, vTo] = side(area.y, area.y + area.height, static_cast<int>(size.y));
            const Vec2 alongU = corners[1].position - corners[0].position;
            const Vec2 alongV = corners[2].position - corners[0].position;
            const auto toWorld = [&](float u, float v) {
                const Vec2 offset = Vec2{u, v} - corners[0].uv;
                const float a = (offset.x * down.y - offset.y * down.x) / determinant;
                const float b = (across.x * offset.y - across.y * offset.x) / determinant;
                return corners[0].position + alongU * a + alongV * b;
            };
            Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            Vec2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
            for (const Vec2 point :
                 {toWorld(uFrom, vFrom), toWorld(uTo, vFrom), toWorld(uFrom, vTo), toWorld(uTo, vTo)}) {
                min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                max = {std::max(max.x, point.x), std::max(max.y, point.y)};
            }
            const Vec2 low{std::max(min.x, shown.x), std::max(min.y, shown.y)};
            const Vec2 high{std::min(max.x, shown.Max().x), std::min(max.y, shown.Max().y)};
            if (low.x > high.x || low.y > high.y) return;
            shown = Rect::Between(low, high);
        }
        ForEachTile(state, shown, [&](size_t tile) { changed_[tile] = 1; });
    }

    void AddTriangle(const DrawState& state, std::span<const Vertex, 3> corners, uint64_t stateHash, bool masked) {
        Hash triangle;
        triangle.Add(stateHash);
        for (const Vertex& corner : corners) triangle.Add(corner.position).Add(corner.uv).Add(corner.tint);
        const uint64_t mark = triangle.Value();

        ForEachTile(state, BoundsOf(corners), [&](size_t tile) {
            // One multiplication keeps the order of the triangles; `Mix` has stirred each one already.
            hashes_[tile] = (hashes_[tile] ^ mark) * kStir;
            masked_[tile] |= static_cast<uint8_t>(masked);
        });
    }

    /// Calls `visit` with the index of each tile that an area of the world, drawn in that state, may touch.
    template <typename Visit>
    void ForEachTile(const DrawState& state, Rect area, const Visit& visit) const {
        PixelRect pixels = Overlap(grid_.ToPixels(area, Rounding::Outside), grid_.Whole());
        if (state.clip) pixels = Overlap(pixels, grid_.ToPixels(*state.clip, Rounding::Centres));
        if (pixels.width <= 0 || pixels.height <= 0) return;
        const int lastColumn = (pixels.x + pixels.width - 1) / kTileSide;
        const int lastRow = (pixels.y + pixels.height - 1) / kTileSide;
        for (int row = pixels.y / kTileSide; row <= lastRow; ++row) {
            for (int column = pixels.x / kTileSide; column <= lastColumn; ++column) {
                visit(static_cast<size_t>(row) * columns_ + column);
            }
        }
    }

    PixelGrid grid_{{}, 0, 0};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint64_t> hashes_;
    std::vector<uint8_t> masked_;
    std::vector<uint8_t> changed_;
    std::vector<std::pair<const Texture*, uint64_t>> telling_;  // the textures that tell where they changed, as drawn
};

namespace {

/// Every area costs its own draw calls, so a run of tiles joins one that is just like it in the row above.
void AddArea(std::vector<PixelRect>& areas, PixelRect run) {
    const auto above = std::ranges::find_if(areas, [run](const PixelRect& area) {
        return area.x == run.x && area.width == run.width && area.y + area.height == run.y;
    });
    if (above == areas.end()) return areas.push_back(run);
    above->height += run.height;
}

}  // namespace

ChangeFinder::ChangeFinder() : last_(std::make_unique<Tiles>()), next_(std::make_unique<Tiles>()) {}

ChangeFinder::ChangeFinder(ChangeFinder&&) noexcept = default;

ChangeFinder& ChangeFinder::operator=(ChangeFinder&&) noexcept = default;

ChangeFinder::~ChangeFinder() = default;

void ChangeFinder::Start(const Composition& now, int width, int height) {
    last_->Fingerprint(now.list, width, height);
    lastMaskSets_ = now.maskSets;
}

std::vector<PixelRect> ChangeFinder::Next(const Composition& now) {
    const int width = last_->Width();
    const int height = last_->Height();
    next_->Fingerprint(now.list, width, height);
    next_->MarkChanges(now.list, *last_);
    const bool masksChanged = lastMaskSets_ != now.maskSets;
    const auto hasChanged = [&](int column, int row) {
        return next_->HashAt(column, row) != last_->HashAt(column, row) || next_->HasChangedAt(column, row) ||
               (masksChanged && next_->IsMaskedAt(column, row));
    };

    std::vector<PixelRect> areas;
    for (int row = 0; row < last_->Rows(); ++row) {
        const int top = row * kTileSide;
        for (int column = 0; column < last_->Columns(); ++column) {
            const int left = column * kTileSide;
            while (column < last_->Columns() && hasChanged(column, row)) ++column;
            const int right = std::min(column * kTileSide, width);
            if (right > left) AddArea(areas, {left, top, right - left, std::min(kTileSide, height - top)});
        }
    }
    std::swap(last_, next_);
    if (masksChanged) lastMaskSets_ = now.maskSets;
    return areas;
}

std::vector<PixelRect> ChangedAreas(const Composition& before, const Composition& now, int width, int height) {
    ChangeFinder finder;
    finder.Start(before, width, height);
    return finder.Next(now);
}

}  // namespace hall
