/*
 * Builds, parses and cleans strings for the rest of the engine. The `AppendText` overloads turn
 * single values into text, and the two number parsers share `Parse`. `EscapeControls` walks its
 * input one character at a time and relies on `PrintableLength` to tell what may pass unchanged.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace hall {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing must use up the whole text: "12px" stops after the 2 and gives none. Empty text, a
    // leading blank or plus sign, and a number out of range give none as well.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

void AppendText(std::string& text, std::string_view part) { text += part; }
void AppendText(std::string& text, char part) { text += part; }
void AppendText(std::string& text, long long part) { text += std::to_string(part); }

void AppendText(std::string& text, double part) {
    char digits[32];
    // %g keeps six significant digits, so 0.5 becomes "0.5" but 1234567.0 becomes "1.23457e+06".
    std::snprintf(digits, sizeof digits, "%g", part);
    text += digits;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must leave here, since `substr` throws when it is told to start at
    // npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Compared by hand, so that the locale has no say and the bytes of UTF-8 characters stay
        // whole.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

namespace {

/// The length of the character at the start of `text` when it is printable UTF-8; 0 for a control character, one of
/// writing direction, and a byte that begins no whole character.
size_t PrintableLength(std::string_view text) {
    const auto byte = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unasked, so `text` must not be empty; the loop in `EscapeControls` sees
    // to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;

    // The range of the second byte rules out overlong forms, surrogates, code points beyond U+10FFFF, and the
    // controls U+0080 to U+009F.
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length is tested first, so that a character cut off at the end of the text is not read
    // beyond it.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    // The embeddings, overrides and isolates of writing direction reorder what a terminal shows after them.
    if (length == 3) {
        // Joins the payload bits, 4 + 6 + 6: the bytes e2 80 ae give 0x2000 | 0 | 0x2E = 0x202E,
        // which is refused below.
        const unsigned point = (lead & 0x0FU) << 12 | (byte(1) & 0x3FU) << 6 | (byte(2) & 0x3FU);
        if ((point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069)) return 0;
    }
    return length;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const size_t length = PrintableLength(text);
        if (length > 0) {
            escaped += text.substr(0, length);
        } else if (text.front() == '\n') {
            escaped += "\\n";
        } else if (text.front() == '\t') {
            escaped += "\\t";
        } else {
            const auto byte = static_cast<unsigned char>(text.front());
            // The high half of the byte comes first: 0x1b is 27, so 27 / 16 = 1 and 27 % 16 = 11
            // give \x1b.
            escaped += {'\\', 'x', kHex[byte / 16], kHex[byte % 16]};
        }
        // A refused character loses just its first byte here. The bytes after it are judged anew,
        // so e2 80 ae comes out as three escapes, and the loop moves on in each round.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return escaped;
}

}  // namespace hall
