/*
 * Turns drawings into pixels by wrapping style sheet and markup in one SVG document, rendering it
 * with librsvg through Cairo and cropping the result. A drawing with a fit size is first measured
 * by trial renderings, so that its ink can be scaled and centred; any other is drawn from its
 * canvas at one unit to the pixel. The work runs in parallel, and each drawing is looked up in the
 * cache by its fingerprint before it is drawn. The fingerprint must therefore cover whatever
 * changes the pixels, and the two functions that pack and unpack a cache entry must agree on its
 * layout.
 */
#include "pack/rasteriser.h"

#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "pack/content_error.h"
#include "pack/parallel.h"

namespace hall::pack {
namespace {

constexpr std::string_view kOutlineColour = "#5b3426";
/// A brown stroke wider than this is a thing (a stalk, a handle) and not an outline.
constexpr double kWidestOutline = 7;

/// A rectangle in the units of the drawing.
struct Area {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// Widens the outlines among the rules or tags of `text`, each of which ends with `separator`.
std::string WithBolderOutlines(std::string text, char separator, double factor) {
    constexpr std::string_view kProperty = "stroke-width";
    if (factor == 1) return text;
    for (auto at = text.find(kProperty); at != std::string::npos; at = text.find(kProperty, at + 1)) {
        // Without an earlier separator rfind gives npos, and adding 1 wraps it to 0, the start of
        // the text.
        const auto start = text.rfind(separator, at) + 1;
        if (text.substr(start, text.find(separator, at) - start).find(kOutlineColour) == std::string::npos) continue;
        // Skipping these characters lets one search serve both the CSS form, stroke-width: 3, and
        // the attribute form, stroke-width="3".
        const auto number = text.find_first_not_of(":=\" ", at + kProperty.size());
        if (number == std::string::npos) break;
        char* end = nullptr;
        const double width = std::strtod(&text[number], &end);
        if (width > 0 && width <= kWidestOutline) {
            // Only the characters that strtod read are replaced, so a unit after them stays. With
            // a factor of 2, a width of 3 becomes 6.000000, while a width of 8 is over the limit
            // and is left alone.
            text.replace(number, end - &text[number], std::to_string(width * factor));
        }
    }
    return text;
}

/// Draws `area` so that it fills a picture of the given size.
Picture Draw(const Drawing& drawing, const Area& area, int width, int height, double boldness = 1) {
    // Without preserveAspectRatio="none" an area of other proportions than the picture would be
    // drawn with empty margins, and MeasureInk, which samples any area as a square, would convert
    // its pixels wrongly.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" preserveAspectRatio=\"none\" viewBox=\"" +
                            std::to_string(area.left) + " " + std::to_string(area.top) + " " +
                            std::to_string(area.width) + " " + std::to_string(area.height) + "\"><style>" +
                            WithBolderOutlines(drawing.styleSheet, '}', boldness) + "</style>" +
                            WithBolderOutlines(drawing.markup, '>', boldness) + "</svg>";
    Picture picture(width, height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, picture.Pen().get(), &viewport, &error);
        g_object_unref(handle);
    }
    // Parsing and rendering report through the same pointer. The message is copied because it
    // belongs to the error, which has to be freed before the throw.
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        throw ContentError(drawing.place, reason);
    }
    return picture;
}

/// Finds the ink within `area` by drawing it, since only that takes clips and masks into account.
Area MeasureInk(const Drawing& drawing, const Area& area, double boldness) {
    constexpr int kSamples = 400;
    const PixelBox ink = Draw(drawing, area, kSamples, kSamples, boldness).Ink();
    if (ink.IsEmpty()) throw ContentError(drawing.place, "there is nothing to fit");
    // Units of the drawing per sample, separately for each axis. An area 2400 wide gives 2400 /
    // 400 = 6, so ink that starts at sample 100 of an area whose left is -1200 starts at -600,
    // give or take a step.
    const double stepX = area.width / kSamples;
    const double stepY = area.height / kSamples;
    return {area.left + ink.x * stepX, area.top + ink.y * stepY, ink.width * stepX, ink.height * stepY};
}

// Scales the ink, not the canvas, to the fit size and centres it in the picture; drawing.fit must
// be set. It measures twice: coarsely over a wide area, to find the ink and choose the boldness,
// then closely round that ink with the bolder outlines, because they enlarge what has to fit.
Picture DrawFitted(const Drawing& drawing) {
    constexpr Area kAnywhere{-1200, -1200, 2400, 2400};
    constexpr double kRoomForOutline = 24;
    const auto scaleFor = [&](const Area& ink) {
        return std::min(drawing.fit->width / ink.width, drawing.fit->height / ink.height);
    };

    // Outlines shrink by the square root only: at a quarter of the size they are still half as wide.
    const Area rough = MeasureInk(drawing, kAnywhere, 1);
    // The lower bound of 1 keeps outlines from being thinned when the drawing is enlarged.
    const double boldness = std::max(1.0, 1 / std::sqrt(scaleFor(rough)));
    // The margin takes in what the widened outlines add beyond the rough box; ink outside this
    // area would go unmeasured.
    const Area ink = MeasureInk(drawing,
                                {rough.left - kRoomForOutline, rough.top - kRoomForOutline,
                                 rough.width + 2 * kRoomForOutline, rough.height + 2 * kRoomForOutline},
                                boldness);

    // The part of the drawing that fills the picture. At a scale of 0.5, a picture 100 pixels wide
    // shows 200 units; if the ink is 160 wide, the area starts (160 - 200) / 2 = -20 units from
    // its left edge, which leaves 20 on either side.
    const double width = drawing.width / scaleFor(ink);
    const double height = drawing.height / scaleFor(ink);
    const Area shown{ink.left + (ink.width - width) / 2, ink.top + (ink.height - height) / 2, width, height};
    return Draw(drawing, shown, drawing.width, drawing.height, boldness);
}

// Sliced drawings and textures keep their whole canvas, empty borders included.
bool MayBeTrimmed(const Drawing& drawing) { return !drawing.IsSliced() && !drawing.isTexture; }

/// The ink and one clear pixel round it, for the edge to fade into when the sprite is scaled or turned.
PixelBox TrimmedBox(const Picture& picture) {
    const PixelBox ink = picture.Ink();
    // Clamped to the picture: ink at 5 and 10 wide in a picture of 20 gives a box from 4 to 16,
    // but ink that touches an edge gets no clear pixel on that side.
    const int left = std::max(0, ink.x - 1);
    const int top = std::max(0, ink.y - 1);
    return {left, top, std::min(picture.width, ink.x + ink.width + 1) - left,
            std::min(picture.height, ink.y + ink.height + 1) - top};
}

Raster Rasterise(const Drawing& drawing) {
    const Area canvas{drawing.left, drawing.top, static_cast<double>(drawing.width),
                      static_cast<double>(drawing.height)};
    const Picture whole = drawing.fit ? DrawFitted(drawing) : Draw(drawing, canvas, drawing.width, drawing.height);
    const PixelBox box = MayBeTrimmed(drawing) ? TrimmedBox(whole) : PixelBox{0, 0, whole.width, whole.height};
    return {whole.Crop(box), box};
}

// In the cache a raster is its box followed by its deflated pixels.
std::string Deflate(const Raster& raster) {
    const auto pixels = std::as_bytes(std::span(raster.picture.pixels));
    // The bound is the worst case, so the buffer cannot be too small. compress2 then sets the size
    // to the bytes it used, and the final resize drops the rest.
    uLongf size = compressBound(pixels.size());
    std::string bytes(sizeof raster.box + size, '\0');
    std::memcpy(bytes.data(), &raster.box, sizeof raster.box);
    compress2(reinterpret_cast<Bytef*>(&bytes[sizeof raster.box]), &size, reinterpret_cast<const Bytef*>(pixels.data()),
              pixels.size(), Z_BEST_SPEED);
    bytes.resize(sizeof raster.box + size);
    return bytes;
}

bool Inflate(const std::string& bytes, Raster& raster) {
    // A cache miss arrives here as an empty string and is refused like an entry too short to hold
    // pixels. The box must be read first, since it tells how many pixels to unpack.
    if (bytes.size() <= sizeof raster.box) return false;
    std::copy_n(bytes.data(), sizeof raster.box, reinterpret_cast<char*>(&raster.box));
    raster.picture = Picture(raster.box.width, raster.box.height);
    uLongf size = std::span(raster.picture.pixels).size_bytes();
    return uncompress(reinterpret_cast<Bytef*>(raster.picture.pixels.data()), &size,
                      reinterpret_cast<const Bytef*>(&bytes[sizeof raster.box]),
                      bytes.size() - sizeof raster.box) == Z_OK;
}

}  // namespace

Fingerprint FingerprintOf(const Drawing& drawing) {
    // Change this text whenever the drawing code or the layout of a cache entry changes; otherwise
    // entries made the old way are still found.
    Fingerprint fingerprint("raster 1");
    const Drawing::Size fit = drawing.fit.value_or(Drawing::Size{});
    for (double number : {drawing.left, drawing.top, fit.width, fit.height}) fingerprint.Add(std::to_string(number));
    // Trimming is included because it changes the crop, though not the drawing. The name is left
    // out, so equal drawings share an entry.
    for (int number : {drawing.width, drawing.height, int{MayBeTrimmed(drawing)}}) {
        fingerprint.Add(std::to_string(number));
    }
    return fingerprint.Add(drawing.styleSheet).Add(drawing.markup);
}

std::vector<Raster> Rasterise(const std::vector<Drawing>& drawings, const Cache& cache) {
    std::vector<Raster> rasters(drawings.size());
    // The vector has its full size beforehand and each call writes only its own slot, so the
    // results need no lock and keep the order of the drawings.
    ParallelFor(drawings.size(), [&](size_t i) {
        const std::string key = FingerprintOf(drawings[i]).Text();
        if (Inflate(cache.Find(key).value_or(""), rasters[i])) return;
        rasters[i] = Rasterise(drawings[i]);
        cache.Store(key, Deflate(rasters[i]));
    });
    return rasters;
}

}  // namespace hall::pack
