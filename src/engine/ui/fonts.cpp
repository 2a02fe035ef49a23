/*
 * Finds a font that has a given character, then measures or renders the character with SDL2_ttf,
 * which is loaded on first use. Public calls go through `FaceWith`, which tries the asked font and
 * then the fallbacks, and `Open`, which caches each font by name. Each face holds its font twice,
 * so that changing the size for rendering never disturbs the measurements.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/system/late_library.h"

namespace hall {
namespace {

constexpr std::array kFallbacks{Fonts::kDefault, std::string_view("Font/ChineseSimplified"),
                                std::string_view("Font/Korean")};
/// Text is measured at this one large size, so that lines break alike in every window.
constexpr int kMeasuringSize = 512;

/// Text brings a shaper and a dozen other libraries, which the first frame, drawing none, need not wait for.
struct TextLibrary : LateLibrary {
    TextLibrary() : LateLibrary("libSDL2_ttf-2.0.so.0") {
        if (!IsWhole()) LogError("Text can't be drawn: SDL2_ttf is missing or too old");
    }

    HALL_LATE_FUNCTION(TTF_CloseFont);
    HALL_LATE_FUNCTION(TTF_FontAscent);
    HALL_LATE_FUNCTION(TTF_GlyphIsProvided32);
    HALL_LATE_FUNCTION(TTF_GlyphMetrics32);
    HALL_LATE_FUNCTION(TTF_Init);
    HALL_LATE_FUNCTION(TTF_OpenFontRW);
    HALL_LATE_FUNCTION(TTF_Quit);
    HALL_LATE_FUNCTION(TTF_RenderGlyph32_Blended);
    HALL_LATE_FUNCTION(TTF_SetFontHinting);
    HALL_LATE_FUNCTION(TTF_SetFontSize);
};

// The library loads on the first call, so code that may run before any font is opened should not
// call this needlessly.
const TextLibrary& Ttf() {
    static const TextLibrary library;
    return library;
}

struct CloseFont {
    void operator()(TTF_Font* font) const { Ttf().TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, CloseFont>;

// The font reads from `bytes` for as long as it is open, so the caller must keep them alive and
// unmoved. The 1 lets SDL_ttf close the stream itself.
FontHandle OpenFont(const std::string& bytes) {
    if (!Ttf().IsWhole()) return nullptr;
    FontHandle font(
        Ttf().TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize));
    if (font) Ttf().TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(std::string bytes) : bytes_(std::move(bytes)), ruler_(OpenFont(bytes_)), pen_(OpenFont(bytes_)) {}

    bool IsOpen() const { return ruler_ && pen_; }
    bool Has(char32_t character) const { return Ttf().TTF_GlyphIsProvided32(ruler_.get(), character) != 0; }

    float Advance(char32_t character) {
        // A new entry starts at 0, so a character whose metrics can't be read gets no advance. At
        // the measuring size of 512, an advance of 256 pixels returns 0.5.
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew)
            Ttf().TTF_GlyphMetrics32(ruler_.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    GlyphPicture Render(char32_t character, int pixelSize) {
        // Setting the size is skipped while it stays the same. `penSize_` starts at the size
        // `OpenFont` used, so the first comparison is right too.
        if (std::exchange(penSize_, pixelSize) != pixelSize) Ttf().TTF_SetFontSize(pen_.get(), pixelSize);
        SDL_Surface* surface = Ttf().TTF_RenderGlyph32_Blended(pen_.get(), character, {255, 255, 255, 255});
        if (!surface) return {};
        // The surface starts at the pen and at the line's top, unless the glyph reaches further.
        int left = 0;
        int top = 0;
        Ttf().TTF_GlyphMetrics32(pen_.get(), character, &left, nullptr, nullptr, &top, nullptr);
        // A glyph that starts 3 pixels left of the pen gets `left` -3, while one that starts 2 to
        // the right gets 0, as the surface already holds that gap. Likewise, with an ascent of 40,
        // a glyph reaching 44 gets `top` 44, and one reaching 30 gets 40.
        GlyphPicture glyph{
            {surface->w, surface->h}, std::min(left, 0), std::max(top, Ttf().TTF_FontAscent(pen_.get()))};
        for (int y = 0; y < surface->h; ++y) {
            // `pitch` counts bytes and may include padding, so rows are stepped by it and not by
            // the width. The picture is white throughout, and only the alpha in the top byte
            // carries the shape.
            const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x) glyph.coverage.At(x, y) = row[x] >> 24;
        }
        SDL_FreeSurface(surface);
        return glyph;
    }

private:
    // Declared before the handles, so the bytes are there when the fonts open and are freed only
    // after both have closed.
    std::string bytes_;
    FontHandle ruler_;
    FontHandle pen_;
    int penSize_ = kMeasuringSize;
    std::unordered_map<char32_t, int> advances_;
};

Fonts::Fonts() = default;

Fonts::~Fonts() {
    // Fonts must be closed before the library shuts down. If none was ever opened, neither line
    // loads the library.
    faces_.clear();
    if (std::exchange(started_, false)) Ttf().TTF_Quit();
}

bool Fonts::Has(const std::string& font, char32_t character) { return FaceWith(font, character) != nullptr; }

float Fonts::Advance(const std::string& font, char32_t character) {
    Face* face = FaceWith(font, character);
    return face ? face->Advance(character) : 0;
}

GlyphPicture Fonts::Render(const std::string& font, char32_t character, int pixelSize) {
    Face* face = FaceWith(font, character);
    return face ? face->Render(character, pixelSize) : GlyphPicture{};
}

// A font that fails to open is cached as null, so it is warned about once and not read again.
Fonts::Face* Fonts::Open(std::string_view font) {
    if (const auto known = faces_.find(font); known != faces_.end()) return known->second.get();
    if (!started_ && Ttf().IsWhole()) started_ = Ttf().TTF_Init() == 0;
    auto face = std::make_unique<Face>(Service<Resources>().Read(font).value_or(""));
    if (!face->IsOpen()) {
        LogWarning("Font not found: ", font);
        face.reset();
    }
    return faces_.emplace(font, std::move(face)).first->second.get();
}

Fonts::Face* Fonts::FaceWith(const std::string& font, char32_t character) {
    // An empty name means the default font. Fallbacks are opened only when a character needs them.
    if (Face* face = Open(font.empty() ? kDefault : font); face && face->Has(character)) return face;
    for (const std::string_view fallback : kFallbacks) {
        if (Face* face = Open(fallback); face && face->Has(character)) return face;
    }
    return nullptr;
}

}  // namespace hall
