#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

/// A byte that is not part of a whole character reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A text broken into lines. Widths are in the units of the advances.
struct TextLines {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    std::vector<Line> lines;
    float width = 0;
    /// A word was too long for a line of its own and had to be cut.
    bool cutWord = false;
};

/// Breaks at new lines and, where a line would pass `maxWidth`, at spaces, after hyphens and between Chinese
/// characters (but never before their punctuation).
TextLines BreakLines(std::u32string_view text, float maxWidth, const std::function<float(char32_t)>& advance);

}  // namespace hall
