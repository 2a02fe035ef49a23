#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

void AppendText(std::string& text, std::string_view part);
void AppendText(std::string& text, char part);
void AppendText(std::string& text, long long part);
void AppendText(std::string& text, double part);
template <std::integral T>
void AppendText(std::string& text, T part) {
    AppendText(text, static_cast<long long>(part));
}

/// Words and numbers joined into one string: Text("cake_cup", 3, "_x").
template <class... Parts>
std::string Text(const Parts&... parts) {
    std::string text;
    (AppendText(text, parts), ...);
    return text;
}

/// The whole text as a decimal number, or none.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The pieces between separators. Empty pieces stay, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// Only ASCII letters change.
std::string ToLower(std::string_view text);
/// Fit to print on a terminal: control characters, those that change the direction of writing, and bytes that are no
/// part of a UTF-8 character become escapes such as \n, \x1b and \xe2\x80\xae. Printable text, of any script, stays as
/// it is.
std::string EscapeControls(std::string_view text);

}  // namespace hall
