/*
 * Decodes UTF-8 into code points and breaks these greedily into lines, measuring with the advances
 * the caller supplies. Both work in one forward pass, except that a line which overflows goes back
 * to its last allowed break and measures the rest again.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>

namespace hall {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』》…!?,.:;)";
constexpr std::u32string_view kNeverLast = U"（「『《(";

bool IsChinese(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// The bans come first, so a closing mark stays with the character before it even between Chinese
// characters.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before == U'-' || IsChinese(before) || IsChinese(after);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. E4 B8 AD has length 3, so the lead keeps its low four bits, 4, and the next two
        // bytes make it 0x138 and then 0x4E2D.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops at the first byte that doesn't continue the sequence, so a truncated one costs a
        // single U+FFFD and the character after it survives.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        characters += length == 1 || length > 4 || missing > 0 ? kReplacement : character;
    }
    return characters;
}

TextLines BreakLines(std::u32string_view text, float maxWidth, const std::function<float(char32_t)>& advance) {
    TextLines result;
    const auto addLine = [&](std::u32string_view line) {
        while (line.ends_with(U' ')) line.remove_suffix(1);
        float width = 0;
        for (const char32_t character : line) width += advance(character);
        result.lines.push_back({std::u32string(line), width});
        result.width = std::max(result.width, width);
    };

    size_t start = 0;
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == U'\n') {
            addLine(text.substr(start, i - start));
            start = lastBreak = ++i;
            width = 0;
            continue;
        }
        if (i > start && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advance(text[i]);
        // A line's first character is taken however wide it is, or the loop would never advance.
        // Spaces may pass the edge because `addLine` trims them.
        if (width <= maxWidth || i == start || text[i] == U' ') {
            ++i;
            continue;
        }
        result.cutWord |= lastBreak == start;
        // With advances of 1 and a `maxWidth` of 5, "ab cdef" overflows at "e", goes back to "c"
        // and gives "ab" and "cdef".
        if (lastBreak > start) i = lastBreak;
        addLine(text.substr(start, i - start));
        start = lastBreak = i;
        width = 0;
    }
    // Runs for empty text too, so there is at least one line.
    addLine(text.substr(start));
    return result;
}

}  // namespace hall
