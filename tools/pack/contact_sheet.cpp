/*
 * Draws the given drawings in rows on one picture, with their names and sizes above them. `LayOut`
 * only computes positions, so it can be tried with smaller and smaller drawings until the sheet is
 * low enough; `DrawCell` then paints into the chosen cells. Drawings, rasters and cells belong
 * together by index, so the two lists passed in must have the same order and length.
 */
#include "pack/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace hall::pack {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kWantedHeight = 1100;
constexpr int kGap = 6;
constexpr int kLineHeight = 12;
constexpr int kLabelHeight = 2 * kLineHeight + 2;
constexpr double kFontSize = 11;
constexpr double kLetterWidth = 6.4;
constexpr int kLongestShownSide = 1040;
constexpr int kShortestShownSide = 130;

struct Cell {
    int x = 0;
    int y = 0;
    double scale = 1;
};

struct Layout {
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

Layout LayOut(const std::vector<Drawing>& drawings, int longestSide) {
    Layout layout{{}, kGap, kGap};
    Cell next{kGap, kGap};
    for (const Drawing& drawing : drawings) {
        // Drawings are shrunk but not enlarged: with a longest side of 520, one of 1040x200 gets
        // the scale 0.5.
        next.scale = std::min(1.0, static_cast<double>(longestSide) / std::max(drawing.width, drawing.height));
        // The `sizeof` counts the closing zero too, so a label is taken to be at least 8 letters
        // wide, or 51.2 pixels.
        const double labelWidth = kLetterWidth * static_cast<double>(std::max(drawing.name.size(), sizeof "000x000"));
        const int width = static_cast<int>(std::max(drawing.width * next.scale, labelWidth)) + kGap;
        // `layout.height` is the lowest edge so far plus a gap, which is where the next row
        // starts. It begins at `kGap`, so a first cell that is too wide stays at the top, and the
        // sheet grows wider for it.
        if (next.x + width > kSheetWidth) next = {kGap, layout.height, next.scale};
        layout.cells.push_back(next);
        next.x += width;
        layout.width = std::max(layout.width, next.x);
        layout.height =
            std::max(layout.height, next.y + kLabelHeight + static_cast<int>(drawing.height * next.scale) + kGap);
    }
    return layout;
}

void DrawCell(cairo_t* pen, const Cell& cell, const Drawing& drawing, Raster& raster) {
    cairo_save(pen);
    cairo_translate(pen, cell.x, cell.y);
    cairo_set_source_rgb(pen, 0.1, 0.1, 0.15);
    cairo_move_to(pen, 0, kLineHeight - 2);
    cairo_show_text(pen, drawing.name.c_str());
    cairo_set_source_rgb(pen, 0.4, 0.4, 0.45);
    cairo_move_to(pen, 0, 2 * kLineHeight - 2);
    cairo_show_text(pen, (std::to_string(drawing.width) + "x" + std::to_string(drawing.height)).c_str());

    // A middling blue-grey, against which both cream and chocolate show.
    cairo_translate(pen, 0, kLabelHeight);
    // From here on the units are canvas pixels, so the box of the trimmed raster gives its
    // position as it stands.
    cairo_scale(pen, cell.scale, cell.scale);
    cairo_set_source_rgb(pen, 0.78, 0.84, 0.88);
    cairo_rectangle(pen, 0, 0, drawing.width, drawing.height);
    cairo_fill(pen);
    cairo_set_source_surface(pen, raster.picture.Surface().get(), raster.box.x, raster.box.y);
    cairo_paint(pen);

    // A red dot marks the origin unless it is in the middle. A left of -20 and a width of 40 count
    // as centred; a left of 0 puts the dot on the left edge.
    if (drawing.left * -2 != drawing.width || drawing.top * -2 != drawing.height) {
        cairo_set_source_rgb(pen, 1, 0, 0);
        cairo_new_path(pen);
        // Dividing by the scale keeps the dot's radius at 2 pixels on the sheet, however small the
        // drawing is shown.
        cairo_arc(pen, -drawing.left, -drawing.top, 2 / cell.scale, 0, 2 * std::numbers::pi);
        cairo_fill(pen);
    }
    cairo_restore(pen);
}

}  // namespace

Picture DrawContactSheet(const std::vector<Drawing>& drawings, std::vector<Raster> rasters) {
    Layout layout;
    // If even the shortest side gives too high a sheet, the last layout is used anyway, and the
    // sheet is higher than `kWantedHeight`.
    for (int side = kLongestShownSide; side >= kShortestShownSide; side -= 10) {
        layout = LayOut(drawings, side);
        if (layout.height <= kWantedHeight) break;
    }

    Picture sheet(layout.width, layout.height);
    const auto pen = sheet.Pen();
    cairo_set_source_rgb(pen.get(), 0.96, 0.96, 0.96);
    cairo_paint(pen.get());
    cairo_set_font_size(pen.get(), kFontSize);
    for (size_t i = 0; i < drawings.size(); ++i) DrawCell(pen.get(), layout.cells[i], drawings[i], rasters[i]);
    return sheet;
}

}  // namespace hall::pack
