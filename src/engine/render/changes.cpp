#include "engine/render/changes.h"

#include <algorithm>

namespace hall {
namespace {

/// The picture is compared in squares of this many pixels: a square that the same triangles reach, in the same order,
/// looks the same.
constexpr int kTileSide = 32;

int TilesAlong(int pixels) { return (pixels + kTileSide - 1) / kTileSide; }

struct Triangle {
    const DrawState* state;
    std::span<const Vertex, 3> corners;

    bool operator==(const Triangle& other) const {
        return std::ranges::equal(corners, other.corners) && *state == *other.state;
    }
};

/// Every area costs its own draw calls, so a run of tiles joins one that is just like it in the row above.
void AddArea(std::vector<PixelRect>& areas, PixelRect run) {
    const auto above = std::ranges::find_if(areas, [run](const PixelRect& area) {
        return area.x == run.x && area.width == run.width && area.y + area.height == run.y;
    });
    if (above == areas.end()) return areas.push_back(run);
    above->height += run.height;
}

}  // namespace

/// The triangles of a list, by the tiles that they may reach. Sorting the next list keeps the room that this one took.
class Tiles {
public:
    void Sort(const DrawList& list, int width, int height) {
        view_ = list.View();
        tilesPerUnit_ = Vec2{static_cast<float>(width), static_cast<float>(height)} / view_.Size() / kTileSide;
        width_ = width;
        height_ = height;
        columns_ = TilesAlong(width);
        rows_ = TilesAlong(height);
        tiles_.resize(static_cast<size_t>(columns_) * rows_);
        for (std::vector<Triangle>& tile : tiles_) tile.clear();
        for (const auto& [state, first, count] : list.Batches()) {
            for (int corner = first; corner < first + count; corner += 3) {
                Add({&state, std::span(list.Vertices()).subspan(corner).first<3>()});
            }
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    const std::vector<Triangle>& At(int column, int row) const { return tiles_[row * columns_ + column]; }

private:
    void Add(const Triangle& triangle) {
        const auto corners = triangle.corners;
        const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
        const auto [bottom, top] = std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
        const Rect clip = triangle.state->clip.value_or(view_);
        const int firstColumn = ColumnAt(std::max(left, clip.x));
        const int lastColumn = ColumnAt(std::min(right, clip.Max().x));
        const int lastRow = RowAt(std::max(bottom, clip.y));
        for (int row = RowAt(std::min(top, clip.Max().y)); row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                tiles_[row * columns_ + column].push_back(triangle);
            }
        }
    }

    int ColumnAt(float x) const { return Within(columns_, (x - view_.x) * tilesPerUnit_.x); }
    int RowAt(float y) const { return Within(rows_, (view_.Max().y - y) * tilesPerUnit_.y); }
    static int Within(int count, float place) {
        return place > 0 ? static_cast<int>(std::min(place, static_cast<float>(count - 1))) : 0;
    }

    Rect view_;
    Vec2 tilesPerUnit_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<Triangle>> tiles_;
};

ChangeFinder::ChangeFinder() : last_(std::make_unique<Tiles>()), next_(std::make_unique<Tiles>()) {}

ChangeFinder::ChangeFinder(ChangeFinder&&) noexcept = default;

ChangeFinder& ChangeFinder::operator=(ChangeFinder&&) noexcept = default;

ChangeFinder::~ChangeFinder() = default;

void ChangeFinder::Start(const Composition& now, int width, int height) {
    last_->Sort(now.list, width, height);
    lastMaskSets_ = now.maskSets;
}

std::vector<PixelRect> ChangeFinder::Next(const Composition& now) {
    const int width = last_->Width();
    const int height = last_->Height();
    next_->Sort(now.list, width, height);
    const bool masksChanged = lastMaskSets_ != now.maskSets;
    const auto isMasked = [](const Triangle& triangle) { return triangle.state->masking != Masking::None; };
    const auto hasChanged = [&](int column, int row) {
        const std::vector<Triangle>& tile = next_->At(column, row);
        return tile != last_->At(column, row) || (masksChanged && std::ranges::any_of(tile, isMasked));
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
