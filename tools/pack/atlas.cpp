#include "pack/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>

#include "pack/json_file.h"
#include "pack/parallel.h"

namespace hall::pack {
namespace {

/// A page costs time and memory only once something on it is drawn, and an order shows few of its game's pictures.
/// So pages are small, and only small pictures share one.
constexpr int kPageSide = 510;
constexpr size_t kMostSharingPixels = 128 * 128;
/// Each sprite's edge is repeated this far outwards, so that filtering never picks up a neighbour.
constexpr int kExtrusion = 2;
/// Solid rectangles hide what lies under them. One smaller than this each way hides too little to be worth noting,
/// and a picture keeps its largest few.
constexpr int kLeastSolidSide = 48;
constexpr int kMostSolidParts = 5;
/// Large pictures are drawn only where they have ink, in parts made of squares of this side. Parts that leave out
/// less than a share of the picture save less than their corners cost.
constexpr int kInkSquare = 32;
constexpr int kLeastInkedSide = 96;
constexpr double kLeastSaving = 0.15;

/// The inked parts of a picture, when drawing only them is worth it; none when the whole is drawn.
std::vector<PixelBox> InkedParts(const Picture& picture) {
    if (picture.width < kLeastInkedSide || picture.height < kLeastInkedSide) return {};
    std::vector<PixelBox> parts = picture.InkedParts(kInkSquare);
    double inked = 0;
    for (const PixelBox& part : parts) inked += static_cast<double>(part.width) * part.height;
    const double whole = static_cast<double>(picture.width) * picture.height;
    if (inked > (1 - kLeastSaving) * whole) parts.clear();
    return parts;
}

struct Placement {
    size_t sprite = 0;
    int x = 0;
    int y = 0;
};

struct Page {
    std::string name;
    int margin = 0;
    std::vector<Placement> placements;
};

/// Takes from `waiting` what fits on one page.
Page FillPage(std::vector<stbrp_rect>& waiting) {
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_context packer;
    stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
    if (!waiting.empty()) stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    Page page{.margin = kExtrusion};
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        page.placements.push_back({static_cast<size_t>(rect.id), rect.x + kExtrusion, rect.y + kExtrusion});
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

bool SharesPage(const Picture& picture) {
    return picture.pixels.size() <= kMostSharingPixels &&
           std::max(picture.width, picture.height) + 2 * kExtrusion <= kPageSide;
}

std::vector<Page> Arrange(const std::string& name, const std::vector<Drawing>& drawings,
                          const std::vector<Raster>& rasters) {
    std::vector<Page> singles;
    std::vector<stbrp_rect> waiting;
    std::map<std::string, size_t> originals;
    std::multimap<size_t, size_t> twins;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const Picture& picture = rasters[i].picture;
        if (drawings[i].isTexture) {
            singles.push_back({.name = drawings[i].name, .placements = {{i}}});
        } else if (const auto [original, isNew] = originals.emplace(FingerprintOf(drawings[i]).Text(), i); !isNew) {
            twins.emplace(original->second, i);
        } else if (SharesPage(picture)) {
            waiting.push_back({static_cast<int>(i), picture.width + 2 * kExtrusion, picture.height + 2 * kExtrusion});
        } else {
            singles.push_back({.margin = kExtrusion, .placements = {{i, kExtrusion, kExtrusion}}});
        }
    }

    std::vector<Page> pages;
    do {
        pages.push_back(FillPage(waiting));
    } while (!waiting.empty());
    pages.insert(pages.end(), singles.begin(), singles.end());
    // One picture under several names is stored once.
    for (Page& page : pages) {
        for (const Placement& place : std::vector(page.placements)) {
            for (auto [twin, end] = twins.equal_range(place.sprite); twin != end; ++twin) {
                page.placements.push_back({twin->second, place.x, place.y});
            }
        }
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].name.empty()) pages[i].name = i == 0 ? name : name + "-" + std::to_string(i + 1);
    }
    return pages;
}

Picture Compose(const Page& page, const std::vector<Raster>& rasters) {
    int width = 1;
    int height = 1;
    for (const auto& [sprite, left, top] : page.placements) {
        width = std::max(width, left + rasters[sprite].picture.width + page.margin);
        height = std::max(height, top + rasters[sprite].picture.height + page.margin);
    }
    // For a side that is a power of two, a software renderer would compile each of its shaders once more.
    for (int* side : {&width, &height}) {
        if (page.margin > 0 && std::has_single_bit(static_cast<unsigned>(*side))) ++*side;
    }
    Picture sheet(width, height);
    for (const auto& [sprite, left, top] : page.placements) {
        const Picture& picture = rasters[sprite].picture;
        for (int y = -page.margin; y < picture.height + page.margin; ++y) {
            for (int x = -page.margin; x < picture.width + page.margin; ++x) {
                sheet.At(left + x, top + y) =
                    picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            }
        }
    }
    return sheet;
}

/// All in pixels from the top left: "source" on the page, "trim" and "pivot" on the canvas.
Json Describe(const Drawing& drawing, const Raster& raster, size_t page, const Placement& placement) {
    Json sprite = {{"name", drawing.name},
                   {"page", page},
                   {"source", {placement.x, placement.y, raster.box.width, raster.box.height}},
                   {"size", {drawing.width, drawing.height}},
                   {"trim", {raster.box.x, raster.box.y}},
                   {"pivot", {-drawing.left, -drawing.top}}};
    if (drawing.IsSliced()) sprite["border"] = drawing.border;
    const bool opaque = raster.picture.IsOpaque();
    if (opaque) sprite["opaque"] = true;
    const auto boxes = [](const std::vector<PixelBox>& parts) {
        Json list = Json::array();
        for (const PixelBox& part : parts) list.push_back({part.x, part.y, part.width, part.height});
        return list;
    };
    if (!opaque) {
        if (const auto solid = raster.picture.SolidParts(kMostSolidParts, kLeastSolidSide); !solid.empty()) {
            sprite["solid"] = boxes(solid);
        }
        if (const auto inked = InkedParts(raster.picture); !inked.empty()) sprite["inked"] = boxes(inked);
    }
    return sprite;
}

}  // namespace

std::vector<ArchiveEntry> BuildAtlas(const std::string& name, const std::vector<Drawing>& drawings,
                                     const std::vector<Raster>& rasters) {
    const std::vector<Page> pages = Arrange(name, drawings, rasters);
    std::vector<ArchiveEntry> entries(pages.size());
    std::vector<Json> pageNotes(pages.size());
    std::vector<Json> spriteNotes(drawings.size());
    ParallelFor(pages.size(), [&](size_t i) {
        const Picture picture = Compose(pages[i], rasters);
        entries[i] = {pages[i].name + ".zst", picture.Compress()};
        pageNotes[i] = {{"name", pages[i].name}, {"size", {picture.width, picture.height}}};
        for (const Placement& place : pages[i].placements) {
            spriteNotes[place.sprite] = Describe(drawings[place.sprite], rasters[place.sprite], i, place);
        }
    });
    entries.push_back({"atlas.json", Json{{"pages", pageNotes}, {"sprites", spriteNotes}}.dump()});
    return entries;
}

Fingerprint FingerprintOf(const std::vector<Drawing>& drawings) {
    Fingerprint fingerprint("atlas 7");
    fingerprint.Add(Json{kPageSide, kMostSharingPixels}.dump());
    for (const Drawing& drawing : drawings) {
        fingerprint.Add(FingerprintOf(drawing).Text());
        fingerprint.Add(Json{drawing.name, drawing.border, drawing.isTexture}.dump());
    }
    return fingerprint;
}

}  // namespace hall::pack
