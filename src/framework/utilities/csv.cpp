/*
 * Reads the text in one pass, gathering letters into a field, fields into a row and rows into the
 * result. Two flags decide what a letter means: commas and carriage returns inside quotes are
 * plain text.
 */
#include "framework/utilities/csv.h"

#include <utility>

namespace hall {

std::optional<std::vector<CSV::Row>> CSV::Decode(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;

    std::vector<Row> rows;
    Row row;
    std::string field;
    bool atFieldStart = true;
    bool inQuotes = false;
    const auto endField = [&] { row.push_back(std::exchange(field, {})); };

    for (size_t i = 0; i < text->size(); ++i) {
        const char letter = (*text)[i];
        const auto skipNext = [&](char wanted) {
            const bool found = i + 1 < text->size() && (*text)[i + 1] == wanted;
            if (found) ++i;
            return found;
        };

        if (inQuotes) {
            // A doubled quote stays inside and adds one quote, so "a""b" reads as a"b; a single
            // one closes the quotes.
            inQuotes = letter != '"' || skipNext('"');
            if (inQuotes) field += letter;
        } else if (letter == '\r') {
            if (!field.empty() || atFieldStart) endField();
            rows.push_back(std::exchange(row, {}));
            skipNext('\n');
            atFieldStart = true;
        } else if (letter == ',') {
            endField();
            atFieldStart = true;
        } else {
            inQuotes = letter == '"' && atFieldStart;
            if (!inQuotes) field += letter;
            atFieldStart = false;
        }
    }

    // The last row may lack its carriage return: "a," still gives two fields, the second empty.
    if (!field.empty() || (atFieldStart && !row.empty())) endField();
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace hall
