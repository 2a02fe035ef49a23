/*
 * Measures where a picture is transparent and turns its pixels into files. The pixels are 32-bit
 * words with alpha on top and colours already multiplied by it, as Cairo paints them. `Ink`,
 * `SolidParts` and `InkedParts` look only at alpha and return boxes in pixels. `EncodePng` undoes
 * the multiplication, while `Compress` keeps it. `Surface` and `Pen` let Cairo paint straight into
 * the same pixels.
 */
#include "pack/picture.h"

#include <cairo.h>
#include <png.h>
#include <zstd.h>

#include <algorithm>

namespace hall::pack {
namespace {

constexpr uint32_t kSolid = 255;
constexpr int kBytesPerPixel = 4;
// Flat colours compress well at any level, and the higher ones take several times as long.
constexpr int kPngCompression = 2;
constexpr int kPageCompression = 6;

constexpr uint32_t AlphaOf(uint32_t pixel) { return pixel >> 24; }

// PNG wants colours that are not multiplied by alpha. With alpha 128, a value of 64 gives (64 *
// 255 + 64) / 128 = 128; adding half of alpha rounds to the nearest. Alpha 0 is left alone, as it
// would divide by zero.
void Unpremultiply(uint32_t pixel, png_byte* rgba) {
    const uint32_t alpha = AlphaOf(pixel);
    for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = (pixel >> (16 - 8 * channel)) & kSolid;
        const bool asItIs = alpha == 0 || alpha == kSolid;
        rgba[channel] = static_cast<png_byte>(asItIs ? value : std::min(kSolid, (value * kSolid + alpha / 2) / alpha));
    }
    rgba[3] = static_cast<png_byte>(alpha);
}

}  // namespace

// Starts with edges that are the wrong way round, so that the first inked pixel sets all four.
// Without ink `right` stays -1, which selects the empty box.
PixelBox Picture::Ink() const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (AlphaOf(At(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Both edges are inclusive: ink in columns 3 to 5 is 5 - 3 + 1 = 3 wide.
    return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

bool Picture::IsOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return AlphaOf(pixel) == kSolid; });
}

namespace {

/// The largest rectangle of marked pixels. Row by row, each column's run of marks ending there is a bar, and the
/// largest rectangle under the bars is found with a stack of those still rising.
PixelBox LargestMarked(const std::vector<bool>& marked, int width, int height) {
    // The extra column keeps a run of 0, which makes the last step of each row take all bars off
    // the stack.
    std::vector<int> run(static_cast<size_t>(width) + 1, 0);
    std::vector<int> rising;
    PixelBox best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) run[x] = marked[static_cast<size_t>(y) * width + x] ? run[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            // A bar ends at the first one no taller than itself. In a picture two wide with runs
            // of 2 and 3, the 3 comes off first with area 3 * 1, then the 2 reaches back to column
            // 0 and wins with 2 * 2.
            while (!rising.empty() && run[rising.back()] >= run[x]) {
                const int tall = run[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.width * best.height) best = {left, y - tall + 1, x - left, tall};
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace

std::vector<PixelBox> Picture::SolidParts(int most, int leastSide) const {
    // Filtering mixes a pixel with those next to it, so only a pixel whose neighbours are all solid counts.
    std::vector<bool> solid(pixels.size());
    // Pixels on the rim lack neighbours and stay unmarked, so a solid 3 by 3 picture has a single
    // marked pixel.
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            bool all = true;
            for (int dy = -1; dy <= 1 && all; ++dy) {
                for (int dx = -1; dx <= 1 && all; ++dx) all = AlphaOf(At(x + dx, y + dy)) == kSolid;
            }
            solid[static_cast<size_t>(y) * width + x] = all;
        }
    }
    // The largest first, then the largest of what is left, so that they never overlap.
    std::vector<PixelBox> parts;
    while (std::ssize(parts) < most) {
        const PixelBox part = LargestMarked(solid, width, height);
        if (part.width < leastSide || part.height < leastSide) break;
        parts.push_back(part);
        for (int y = part.y; y < part.y + part.height; ++y) {
            std::fill_n(solid.begin() + static_cast<ptrdiff_t>(y) * width + part.x, part.width, false);
        }
    }
    return parts;
}

std::vector<PixelBox> Picture::InkedParts(int side) const {
    // Rounds up: a width of 70 with squares of 32 gives 3 columns, the last 6 wide.
    const int columns = (width + side - 1) / side;
    const int rows = (height + side - 1) / side;
    // A square counts as inked when filtering may reach ink from it: one pixel beyond its edge.
    const auto inked = [&](int column, int row) {
        // For side 32, column 1 is searched from x = 31 to 64, cut off at the picture's edges.
        for (int y = std::max(0, row * side - 1); y < std::min(height, (row + 1) * side + 1); ++y) {
            for (int x = std::max(0, column * side - 1); x < std::min(width, (column + 1) * side + 1); ++x) {
                if (AlphaOf(At(x, y)) != 0) return true;
            }
        }
        return false;
    };
    std::vector<PixelBox> parts;
    for (int row = 0; row < rows; ++row) {
        const int top = row * side;
        const int tall = std::min(side, height - top);
        for (int column = 0; column < columns; ++column) {
            if (!inked(column, row)) continue;
            const int left = column * side;
            while (column + 1 < columns && inked(column + 1, row)) ++column;
            const PixelBox run{left, top, std::min((column + 1) * side, width) - left, tall};
            // A run just like one in the row above makes it taller.
            const auto above = std::ranges::find_if(parts, [&](const PixelBox& part) {
                // The part must end just where this row starts, so a gap of one row begins a new
                // part.
                return part.x == run.x && part.width == run.width && part.y + part.height == run.y;
            });
            if (above == parts.end()) {
                parts.push_back(run);
            } else {
                above->height += run.height;
            }
        }
    }
    return parts;
}

Picture Picture::Crop(const PixelBox& box) const {
    Picture part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) part.At(x, y) = At(box.x + x, box.y + y);
    }
    return part;
}

std::string Picture::EncodePng() const {
    std::string file;
    const auto append = [](png_structp png, png_bytep bytes, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(bytes), count);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_compression_level(png, kPngCompression);
    // Stores each row as its difference from the one above, so flat areas become zeros.
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * kBytesPerPixel);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Unpremultiply(At(x, y), &row[x * kBytesPerPixel]);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Writes the bytes as red, green, blue, alpha, whatever the byte order of the machine.
std::string Picture::Compress() const {
    std::vector<uint8_t> rgba;
    rgba.reserve(pixels.size() * kBytesPerPixel);
    for (const uint32_t pixel : pixels) {
        for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    // The bound is the most that zstd can need for this input, so the output fits; the resize then
    // cuts off the unused end.
    std::string file(ZSTD_compressBound(rgba.size()), '\0');
    file.resize(ZSTD_compress(file.data(), file.size(), rgba.data(), rgba.size(), kPageCompression));
    return file;
}

// The surface borrows the pixels: this picture must outlive it, and `pixels` must not be resized
// meanwhile.
std::shared_ptr<cairo_surface_t> Picture::Surface() {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * kBytesPerPixel),
            cairo_surface_destroy};
}

// The Cairo context holds its own reference to the surface, so the temporary pointer may go.
std::shared_ptr<cairo_t> Picture::Pen() { return {cairo_create(Surface().get()), cairo_destroy}; }

}  // namespace hall::pack
