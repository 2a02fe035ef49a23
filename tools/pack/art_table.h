#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hall::pack {

/// The cells of one row, by "column" and by "table.column".
using ArtRow = std::map<std::string, std::string>;

/// The variants of a family of sprites.
using ArtTable = std::vector<ArtRow>;

/// Splits at white space; a word in double quotes may hold spaces.
std::vector<std::string> SplitWords(std::string_view text);

/// Reads the text of a `<table>`: a line of column names, then a line for each row. `place` is for complaints.
ArtTable ParseTable(const std::string& id, const std::string& text, const std::string& place);

/// Every row of `left` with every row of `right`. A column that both have is known only by "table.column".
ArtTable Cross(const ArtTable& left, const ArtTable& right);

/// Replaces each "{column}" that the row has.
std::string FillIn(std::string text, const ArtRow& row);

}  // namespace hall::pack
