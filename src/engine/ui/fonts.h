#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

/// How much of each pixel a shape covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;

    Coverage() = default;
    Coverage(int w, int h) : width(w), height(h), values(static_cast<size_t>(w) * h) {}
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

/// A character's picture. Its top left lies `left` pixels right of the pen and `top` pixels above the baseline.
struct GlyphPicture {
    Coverage coverage;
    int left = 0;
    int top = 0;
};

/// The built-in fonts, each known by its resource name and opened on first use. A character that a font lacks is
/// taken from the first other font that has it.
class Fonts {
public:
    static constexpr std::string_view kDefault = "Font/English";

    Fonts();
    ~Fonts();

    /// Whether this font or any other has the character.
    bool Has(const std::string& font, char32_t character);
    /// How far the character moves the pen, as a fraction of the font size.
    float Advance(const std::string& font, char32_t character);
    GlyphPicture Render(const std::string& font, char32_t character, int pixelSize);

private:
    class Face;

    Face* Open(std::string_view font);
    Face* FaceWith(const std::string& font, char32_t character);

    std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
    bool started_ = false;  // The library is loaded and started when the first font is opened.
};

}  // namespace hall
