#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall {

/// Comma-separated text.
struct CSV {
    using Row = std::vector<std::string>;

    /// A carriage return ends a row; a lone line feed is part of its field. No text gives no rows.
    static std::optional<std::vector<Row>> Decode(std::optional<std::string_view> text);
};

}  // namespace hall
