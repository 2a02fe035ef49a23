/*
 * Parses one food's table at construction and keeps a parse failure as text until a level is asked
 * for. `Level` then hands out a record that carries its own location, which the record's faults
 * quote.
 */
#include "framework/levels/level_table.h"

#include "engine/assets/resources.h"
#include "engine/core/fault.h"
#include "engine/core/services.h"

namespace hall {
namespace {

constexpr float kFullChannel = 255;

std::string PathOf(const std::string& food) { return "Language/" + food + "info"; }

}  // namespace

std::string LevelRecord::Item(std::string_view member) const {
    const Json value = members_[member];
    if (!value.IsString() && !value.IsNumber()) throw Fault(where_, " has no text \"", member, "\"");
    return value.AsText();
}

ItemList LevelRecord::List(std::string_view member) const { return Split(Item(member), ','); }

Color LevelRecord::Colour(std::string_view member) const {
    const ItemList parts = List(member);
    const auto channel = [&](size_t index) {
        // The index is checked before the piece is read, so a short list ends in the fault below.
        const auto value = index < parts.size() ? ParseFloat(Trim(parts[index])) : std::nullopt;
        if (!value) throw Fault(where_, ": \"", member, "\" is not three numbers");
        return *value / kFullChannel;
    };
    // "255,51,0" gives 1, 0.2 and 0, fully opaque. Pieces after the third are ignored.
    return {channel(0), channel(1), channel(2), 1};
}

LevelTable::LevelTable(const std::string& food)
    : LevelTable(food, Service<Resources>().Read(PathOf(food)).value_or("")) {}

LevelTable::LevelTable(std::string food, std::string_view text) : food_(std::move(food)) {
    try {
        levels_ = Json::Parse(text)[food_ + "Info"];
    } catch (const Fault& fault) {
        // An absent file arrives here as empty text, so emptiness is reported as missing.
        flaw_ = text.empty() ? "it is missing" : fault.what();
    }
}

LevelRecord LevelTable::Level(const std::string& level) const {
    if (!flaw_.empty()) throw Fault("Can't read ", PathOf(food_), ": ", flaw_);
    // Food "cake" and level "7" give "cake_lv7".
    const std::string name = food_ + "_lv" + level;
    if (!levels_[name].IsObject()) throw Fault(PathOf(food_), " has no level ", name);
    return {PathOf(food_) + ": " + name, levels_[name]};
}

}  // namespace hall
