/*
 * Reads small text tables and puts their cells into text. `ParseTable` makes one map per row,
 * `Cross` combines the rows of two tables, and `FillIn` replaces the names in braces with the
 * cells of one such row.
 */
#include "pack/art_table.h"

#include <iomanip>
#include <sstream>

#include "pack/content_error.h"

namespace hall::pack {

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    // `std::quoted` also accepts "" as a word, which is how a row can have an empty cell without
    // coming up short.
    for (std::string word; in >> std::quoted(word);) words.push_back(word);
    return words;
}

ArtTable ParseTable(const std::string& id, const std::string& text, const std::string& place) {
    ArtTable table;
    std::vector<std::string> columns;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> cells = SplitWords(line);
        if (cells.empty()) continue;
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size()) {
            throw ContentError(place, "row " + std::to_string(table.size() + 1) + " of table \"" + id + "\" has " +
                                          std::to_string(cells.size()) + " cells for " +
                                          std::to_string(columns.size()) + " columns");
        }
        ArtRow& row = table.emplace_back();
        // Column "colour" of table "hats" is stored as "colour" and as "hats.colour", so that the
        // longer name is left when `Cross` drops the shorter.
        for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = row[id + "." + columns[i]] = cells[i];
    }
    if (table.empty()) throw ContentError(place, "table \"" + id + "\" has no rows");
    return table;
}

ArtTable Cross(const ArtTable& left, const ArtTable& right) {
    ArtTable crossed;
    for (const ArtRow& first : left) {
        for (const ArtRow& second : right) {
            ArtRow& row = crossed.emplace_back(first);
            for (const auto& cell : second) {
                // `insert` changes nothing when the key exists. Such a clash removes the plain
                // name, and its placeholder then stays unfilled instead of taking either table's
                // cell.
                if (!row.insert(cell).second) row.erase(cell.first);
            }
        }
    }
    return crossed;
}

std::string FillIn(std::string text, const ArtRow& row) {
    // Going on one character later gets past an unknown "{column}", which stays as it is. With
    // size 12, "{size}px" becomes "12px".
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto cell = row.find(text.substr(open + 1, close - open - 1));
        if (cell != row.end()) text.replace(open, close - open + 1, cell->second);
    }
    return text;
}

}  // namespace hall::pack
