#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/levels/orders.h"

namespace hall {

/// One level of a table. A member that is missing or malformed throws a `Fault` that names the file.
class LevelRecord {
public:
    LevelRecord(std::string where, Json members) : where_(std::move(where)), members_(std::move(members)) {}

    std::string Item(std::string_view member) const;
    /// Split at every comma; empty pieces stay.
    ItemList List(std::string_view member) const;
    /// From "red,green,blue", each 0 to 255.
    Color Colour(std::string_view member) const;

private:
    std::string where_;
    Json members_;
};

/// The forty levels of one food.
class LevelTable {
public:
    /// Reads the food's built-in table. A broken one troubles nobody until a level of it is asked for.
    explicit LevelTable(const std::string& food);
    /// The same, from the table's text.
    LevelTable(std::string food, std::string_view text);

    /// Throws a `Fault` that names the file when there is no such level.
    LevelRecord Level(const std::string& level) const;

private:
    std::string food_;
    Json levels_;
    std::string flaw_;
};

}  // namespace hall
