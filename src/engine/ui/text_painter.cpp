/*
 * Paints broken lines of text into an image in two stages. Glyphs are first stamped into one
 * coverage page for the whole block, then that page is thickened, outlined and coloured in one go,
 * so neighbouring letters share an outline and none is drawn over another letter. The page's
 * margin has to hold the weight and the outline as well as the glyphs' overhang, as whatever falls
 * outside the page is dropped.
 */
#include "engine/ui/text_painter.h"

#include "engine/core/services.h"
#include "engine/ui/fonts.h"

namespace hall {
namespace {

/// The baseline lies this far below a line's middle, in font sizes, which centres capitals, digits and Chinese alike.
constexpr float kBaselineDrop = 0.38F;
/// Room for accents and tails that reach beyond their line, in font sizes.
constexpr float kOverhang = 0.3F;

// Keeps the larger coverage where glyphs overlap, so the empty corner of one can't erase its
// neighbour.
void Stamp(const Coverage& glyph, int left, int top, Coverage& page) {
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (!page.Holds(left + x, top + y)) continue;
            uint8_t& covered = page.At(left + x, top + y);
            covered = std::max(covered, glyph.At(x, y));
        }
    }
}

// A pixel on the border of the picture never counts as deep inside, because its outer neighbour
// isn't held.
bool IsDeepInside(const Coverage& shape, int x, int y) {
    const auto solid = [&](int atX, int atY) { return shape.Holds(atX, atY) && shape.At(atX, atY) == 255; };
    return solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

/// The shape with a round pen of this radius drawn along its edge.
Coverage Grown(const Coverage& shape, float radius) {
    // Reads from `shape` and writes to the copy, otherwise pixels just grown would grow again.
    Coverage grown = shape;
    if (radius <= 0) return grown;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // Inner pixels are full already and the edge pixels around them do the growing, which
            // spares most of the work in thick strokes.
            if (shape.At(x, y) == 0 || IsDeepInside(shape, x, y)) continue;
            // A fainter edge pixel has a shorter pen, which keeps the edge smooth. With a radius
            // of 2 and full coverage the pen is 3: the cover is 1 at a distance of 2, and about
            // 0.76 at 2.24.
            const float pen = radius + shape.At(x, y) / 255.0F;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (!grown.Holds(x + dx, y + dy)) continue;
                    const float cover = std::clamp(pen - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0F, 1.0F);
                    uint8_t& covered = grown.At(x + dx, y + dy);
                    covered = std::max(covered, static_cast<uint8_t>(cover * 255));
                }
            }
        }
    }
    return grown;
}

// Scales the colour channels along with the alpha, as the blend in `Colour` needs: red at alpha
// 0.5 under full coverage becomes (0.5, 0, 0, 0.5).
Color Premultiplied(Color color, uint8_t coverage) { return color.WithAlpha(1) * (color.a * coverage / 255); }

Image Colour(const Coverage& letters, const TextBrush& brush) {
    const Coverage fill = Grown(letters, brush.weight);
    // Grown from the thickened letters, so the outline's width is added to the weight. It also
    // covers the letters' own area, and shows through where they are translucent.
    const Coverage outline = brush.outline > 0 ? Grown(fill, brush.outline) : Coverage(fill.width, fill.height);
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255));
    };
    Image image(fill.width, fill.height);
    for (int y = 0; y < fill.height; ++y) {
        for (int x = 0; x < fill.width; ++x) {
            const Color over = Premultiplied(brush.color, fill.At(x, y));
            const Color both = over + Premultiplied(brush.outlineColor, outline.At(x, y)) * (1 - over.a);
            image.At(x, y) = {byte(both.r), byte(both.g), byte(both.b), byte(both.a)};
        }
    }
    return image;
}

}  // namespace

Image PaintText(const TextLines& lines, const TextBrush& brush) {
    const auto size = static_cast<float>(brush.size);
    const float margin = size * kOverhang + brush.weight + brush.outline;
    const float height = brush.lineHeight * static_cast<float>(lines.lines.size());
    Coverage page(std::lround(lines.width * size + 2 * margin), std::lround(height + 2 * margin));

    Fonts& fonts = Service<Fonts>();
    float baseline = margin + brush.lineHeight / 2 + size * kBaselineDrop;
    for (const TextLines::Line& line : lines.lines) {
        float pen = margin + (lines.width - line.width) * size * brush.align;
        for (const char32_t character : line.characters) {
            const GlyphPicture glyph = fonts.Render(brush.font, character, brush.size);
            // Only the glyph's place is rounded. The pen keeps its fraction, so rounding errors
            // don't add up along a line.
            Stamp(glyph.coverage, std::lround(pen) + glyph.left, std::lround(baseline) - glyph.top, page);
            pen += fonts.Advance(brush.font, character) * size;
        }
        baseline += brush.lineHeight;
    }
    return Colour(page, brush);
}

}  // namespace hall
