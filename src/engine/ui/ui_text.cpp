/*
 * Breaks a text into lines at the largest tried size that fits its rectangle, then paints them
 * into a texture drawn as one quad. `Set` keeps the layout in a single `Setting`, which the
 * measuring methods read and `Draw` completes with the picture. Layout and picture have separate
 * keys: a new colour repaints but keeps the lines, while a new layout replaces the whole
 * `Setting`, picture included.
 */
#include "engine/ui/ui_text.h"

#include <limits>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text_painter.h"

namespace hall {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96F;
/// Strokes are thickened by this part of the font size, to stand beside the plump outlines of the pictures.
constexpr float kWeight = 0.018F;
/// Text seldom lies on whole pixels. Painted finer than the screen, it stays sharp there and when it is scaled up.
constexpr float kOversampling = 2;
constexpr float kMostPixelsPerUnit = 4;

}  // namespace

struct UiText::Setting {
    // The inputs of the layout, in the order of the `std::tie` in `Set`. An input that is missing
    // from both would leave stale lines on the screen.
    std::tuple<std::string, std::string, float, float, bool, float, float, Vec2> setFor;
    TextLines lines;
    float size = 0;
    Vec2 block;
    bool fits = false;

    std::tuple<int, Color, Color, Align> paintedFor;
    std::unique_ptr<Texture> picture;
};

UiText::UiText() {
    color = kInk;
    takesPointer = false;
}

// Defined here, where `Setting` is complete, because the `unique_ptr` has to delete it.
UiText::~UiText() = default;

void UiText::Describe(Schema<UiText>& schema) {
    schema.Inherit<UiGraphic>()
        .Field("text", &UiText::text)
        .Field("font", &UiText::font)
        .Field("size", &UiText::size)
        .Field("minSize", &UiText::minSize)
        .Field("wrap", &UiText::wrap)
        .Field("align", &UiText::align)
        .Field("lineSpacing", &UiText::lineSpacing)
        .Field("outline", &UiText::outline)
        .Field("outlineColor", &UiText::outlineColor);
}

float UiText::FittedSize() { return Set().size; }
int UiText::LineCount() { return static_cast<int>(Set().lines.lines.size()); }
bool UiText::Fits() { return Set().fits; }
Vec2 UiText::NativeSize() { return Set().block; }

bool UiText::HasAllGlyphs() const {
    return std::ranges::all_of(DecodeUtf8(text), [this](char32_t character) {
        return character == U'\n' || Service<Fonts>().Has(font, character);
    });
}

// The reference holds until a call that finds a changed input, which replaces the `Setting`.
UiText::Setting& UiText::Set() {
    const UiRect* rect = Self().TryGet<UiRect>();
    const Vec2 room = rect && rect->HasOwnSize() ? rect->Size() : Vec2{kEndless, kEndless};
    // The tie only refers to the members, so an unchanged text is compared without copying its
    // strings.
    const auto wanted = std::tie(text, font, size, minSize, wrap, lineSpacing, outline, room);
    if (setting_ && setting_->setFor == wanted) return *setting_;

    setting_ = std::make_unique<Setting>();
    Setting& set = *setting_;
    set.setFor = wanted;
    const std::u32string characters = DecodeUtf8(text);
    const auto advance = [this](char32_t character) { return Service<Fonts>().Advance(font, character); };
    // Both outlines together, in font sizes. An outline of 2 at size 40 gives 0.1; shrunk to size
    // 20 the block gains 0.1 * 20 = 2, or 1 a side.
    const float edges = size > 0 ? 2 * outline / size : 0;
    // A floor of 1 keeps the divisor below positive and lets the loop end, even with a `minSize`
    // of 0.
    const float smallest = std::max(minSize, 1.0F);
    // From 36 it tries 34.56, 33.18 and so on, and last `smallest` itself. A `size` that starts
    // below `smallest` is tried once and not enlarged.
    for (set.size = size;; set.size = std::max(set.size * kShrinkStep, smallest)) {
        // Lines are measured in font sizes: 200 units of room at size 40 are 5, less the edges.
        set.lines = BreakLines(characters, wrap ? room.x / set.size - edges : kEndless, advance);
        set.block = Vec2{set.lines.width + edges, lineSpacing * static_cast<float>(set.lines.lines.size())} * set.size;
        set.fits = !set.lines.cutWord && set.block.x <= room.x && set.block.y <= room.y;
        // At the smallest size the layout is kept even if it doesn't fit, and `fits` stays false.
        if (set.fits || set.size <= smallest) return set;
    }
}

void UiText::Draw(DrawList& list, const Affine& toWorld, Rect area, float opacity) {
    if (text.empty() || size <= 0 || color.a * opacity <= 0) return;
    Setting& set = Set();
    // A long list holds many labels out of view; painting them all would hold up the frame that opens it. The margin
    // covers the outline and the thickened strokes.
    const Vec2 centre = area.Min() + (area.Size() - set.block) * FractionOf(align) + set.block / 2;
    if (!list.Shows(toWorld, Rect::Around(centre, set.block + Vec2{2, 2} * set.size))) return;
    const float density = std::min(Service<Screen>().Scale() * kOversampling, kMostPixelsPerUnit);
    // Size 33.18 at a density of 3 needs 99.5 pixels, so 100 are painted; `extent` below scales
    // the surplus away.
    const int pixelSize = static_cast<int>(std::ceil(set.size * density));
    const auto pixels = static_cast<float>(pixelSize);

    // Alpha stays out of the key and comes in with the quad, so a fade doesn't repaint the text.
    const auto wanted = std::tuple(pixelSize, color.WithAlpha(1), outlineColor, align);
    if (!set.picture || set.paintedFor != wanted) {
        set.paintedFor = wanted;
        set.picture = std::make_unique<Texture>(PaintText(set.lines, {.font = font,
                                                                      .size = pixelSize,
                                                                      .lineHeight = lineSpacing * pixels,
                                                                      .align = FractionOf(align).x,
                                                                      .color = color.WithAlpha(1),
                                                                      .weight = kWeight * pixels,
                                                                      .outlineColor = outlineColor,
                                                                      .outline = outline / size * pixels}));
    }

    const PixelRect whole{0, 0, set.picture->Width(), set.picture->Height()};
    const Vec2 extent = Vec2{static_cast<float>(whole.width), static_cast<float>(whole.height)} * (set.size / pixels);
    list.AddQuad(set.picture.get(), whole, toWorld, Rect::Around(centre, extent), kWhite.WithAlpha(color.a * opacity));
}

}  // namespace hall
