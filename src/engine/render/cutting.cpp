// How a list is cut to the areas of its picture that changed.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/covers.h"
#include "engine/render/draw_list.h"
#include "engine/render/pixel_grid.h"
#include "engine/render/polygon_clip.h"

namespace hall {
namespace {

/// Rows in bands of this many pixels, for finding the areas near a triangle quickly.
constexpr int kBandHeight = 32;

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

bool Meet(const PixelRect& a, const PixelRect& b) {
    const PixelRect both = Overlap(a, b);
    return both.width > 0 && both.height > 0;
}

/// Cuts the triangles of a list to areas of its picture, in the order in which they are drawn.
///
/// The solid insides of covers hide all that came before them, and no two of them overlap once the later ones are cut
/// away, so they are drawn first and without blending, which costs much less. Triangles that cutting would change are
/// drawn whole, in a batch of their own for each area, which only its area lets through; areas don't overlap, so they
/// wait until a triangle that is cut meets their area.
class Cutter {
public:
    Cutter(const DrawList& list, std::span<const PixelRect> areas, int width, int height)
        : list_(list),
          areas_(areas),
          grid_(list.View(), width, height),
          bands_((height + kBandHeight - 1) / kBandHeight),
          hidden_(areas.size()),
          lastMet_(areas.size(), -1),
          setAside_(areas.size()),
          insides_(list.View()),
          rest_(list.View()) {
        for (int index = 0; index < std::ssize(areas); ++index) {
            const PixelRect& area = areas[index];
            if (area.width <= 0 || area.height <= 0) continue;
            for (int band = BandOf(area.y); band <= BandOf(area.y + area.height - 1); ++band) {
                bands_[band].push_back(index);
            }
        }
        for (const DrawList::Cover& cover : list.Covers()) {
            const PixelRect pixels = grid_.ToPixels(cover.area, Rounding::Inside);
            for (size_t index = 0; index < areas.size(); ++index) {
                const PixelRect part = Overlap(pixels, areas[index]);
                if (part.width > 0 && part.height > 0) hidden_[index].push_back({part, cover.from, cover.to});
            }
        }
        visible_.reserve(areas.size());
        for (const std::vector<HiddenPart>& inArea : hidden_) visible_.emplace_back(inArea);
    }

    /// The insides of the covers, then all else.
    DrawList Cut() && {
        for (const DrawList::Batch& batch : list_.Batches()) CutBatch(batch);
        insides_.Append(rest_);
        return std::move(insides_);
    }

private:
    void CutBatch(const DrawList::Batch& batch) {
        for (size_t index = 0; index < areas_.size(); ++index) {
            const std::optional<Rect>& clip = batch.state.clip;
            visible_[index].StartBatch(clip ? Overlap(areas_[index], grid_.ToPixels(*clip, Rounding::Centres))
                                            : areas_[index]);
        }
        for (int corner = batch.first; corner < batch.first + batch.count; corner += 3) {
            const std::span<const Vertex, 3> triangle(&list_.Vertices()[corner], 3);
            const Rect bounds = BoundsOf(triangle);
            const bool exact = CutsExactly(list_.Vertices(), corner);
            for (int band = BandAt(bounds.Max().y); band <= BandAt(bounds.y); ++band) {
                for (const int index : bands_[band]) {
                    // An area over several bands is met once.
                    if (std::exchange(lastMet_[index], corner) == corner) continue;
                    if (exact) {
                        CutInto(index, batch.state, triangle, bounds, corner);
                    } else {
                        SetAside(index, triangle, bounds, corner);
                    }
                }
            }
        }
        DrawSetAside(batch.state);
    }

    void CutInto(int area, const DrawState& state, std::span<const Vertex, 3> triangle, const Rect& bounds,
                 int corner) {
        // Whatever waits in this area comes before.
        if (!setAside_[area].empty()) DrawSetAside(state);
        VisibleParts& visible = visible_[area];
        const std::vector<PixelRect>& parts = visible.PartsFor(corner);
        const std::vector<PixelRect>& insides = visible.InsidesFirst(corner);
        if (insides.empty()) return AddPieces(rest_, state, triangle, bounds, parts);

        DrawState inside = state;
        inside.opaque = true;
        rim_ = parts;
        for (const PixelRect& solid : insides) {
            inner_.clear();
            for (const PixelRect& part : parts) {
                const PixelRect both = Overlap(part, solid);
                if (both.width > 0 && both.height > 0) inner_.push_back(both);
            }
            AddPieces(insides_, inside, triangle, bounds, inner_);
            left_.clear();
            for (const PixelRect& part : rim_) Subtract(part, solid, left_);
            rim_.swap(left_);
        }
        AddPieces(rest_, state, triangle, bounds, rim_);
    }

    void SetAside(int area, std::span<const Vertex, 3> triangle, const Rect& bounds, int corner) {
        VisibleParts& visible = visible_[area];
        const PixelRect reached = Overlap(grid_.ToPixels(bounds, Rounding::Outside), visible.Shown());
        const std::vector<PixelRect>& parts = visible.PartsFor(corner);
        if (std::ranges::none_of(parts, [&](const PixelRect& part) { return Meet(part, reached); })) return;
        visible.DrawnUnderLater(reached);
        if (setAside_[area].empty()) waiting_.push_back(area);
        setAside_[area].insert(setAside_[area].end(), triangle.begin(), triangle.end());
    }

    /// Draws the triangles set aside, each area's in a batch clipped to it.
    void DrawSetAside(const DrawState& state) {
        for (const int area : waiting_) {
            DrawState clipped = state;
            clipped.clip = grid_.InWorld(visible_[area].Shown());
            rest_.Append(clipped, setAside_[area]);
            setAside_[area].clear();
        }
        waiting_.clear();
    }

    /// Adds the parts of a triangle that lie in `parts` to a list.
    void AddPieces(DrawList& into, const DrawState& state, std::span<const Vertex, 3> triangle, const Rect& bounds,
                   std::span<const PixelRect> parts) {
        pieces_.clear();
        for (const PixelRect& part : parts) AddClipped(triangle, bounds, grid_.InWorld(part), pieces_);
        into.Append(state, pieces_);
    }

    int BandOf(int row) const { return std::clamp(row, 0, grid_.Height() - 1) / kBandHeight; }
    /// The band that holds a height in the world.
    int BandAt(float y) const { return BandOf(static_cast<int>(std::floor(grid_.ToPixels({0, y}).y))); }

    const DrawList& list_;
    std::span<const PixelRect> areas_;
    PixelGrid grid_;
    std::vector<std::vector<int>> bands_;  // the areas that reach each band of rows
    std::vector<std::vector<HiddenPart>> hidden_;
    std::vector<VisibleParts> visible_;
    std::vector<int> lastMet_;
    std::vector<std::vector<Vertex>> setAside_;  // by area
    std::vector<int> waiting_;                   // the areas with triangles set aside, in the order first met
    DrawList insides_;
    DrawList rest_;
    std::vector<Vertex> pieces_;
    std::vector<PixelRect> inner_;
    std::vector<PixelRect> rim_;
    std::vector<PixelRect> left_;
};

}  // namespace

DrawList DrawList::CutTo(std::span<const PixelRect> areas, int width, int height) const {
    DrawList cut = Cutter(*this, areas, width, height).Cut();
    cut.pixelsPerUnit_ = pixelsPerUnit_;
    cut.coversView_ = coversView_;
    return cut;
}

}  // namespace hall
