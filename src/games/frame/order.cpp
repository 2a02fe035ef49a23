/*
 * Matches what a player picks against what a level ordered, and lays out the icons that show an
 * order. Orders and earlier picks are lists of text, while a fresh pick is a number, so the number
 * is turned into text before it is looked up. An order entry therefore matches only when it is
 * written just as Text writes that number.
 */
#include "games/frame/order.h"

#include <algorithm>

#include "framework/progress/game_data.h"
#include "kit/pictures.h"

namespace hall {
namespace {

bool Contains(const ItemList& items, const std::string& item) { return std::ranges::find(items, item) != items.end(); }

}  // namespace

std::string CurrentLevel() { return Text(GameData::Instance().currentlevel); }

int ItemNumber(const std::string& written) {
    const std::optional<int> number = ParseInt(written);
    if (!number) {
        throw Fault("Level ", CurrentLevel(), " of ", GameData::Instance().gameType, " has \"", written,
                    "\" in place of a number");
    }
    return *number;
}

bool IsOrdered(int item, const std::string& ordered) { return Text(item) == ordered; }
bool IsOrdered(int item, const ItemList& ordered) { return Contains(ordered, Text(item)); }

bool IsStillWanted(int item, const ItemList& ordered, const ItemList& chosen) {
    return IsOrdered(item, ordered) && !Contains(chosen, Text(item));
}

bool HasAllOf(const ItemList& chosen, const ItemList& ordered) {
    return std::ranges::all_of(ordered, [&](const std::string& item) { return Contains(chosen, item); });
}

bool MeetsOrder(const ItemList& chosen, const ItemList& ordered) {
    // The size check is what turns extras away: with 2 and 5 ordered, 5 then 2 passes, but 5, 2, 2
    // fails.
    return chosen.size() == ordered.size() && HasAllOf(chosen, ordered);
}

OrderMenu& OrderMenu::Add(std::string_view family, const std::string& item) {
    if (!item.empty()) icons.push_back(Art(family, item, "_x"));
    return *this;
}

OrderMenu& OrderMenu::Add(std::string_view family, const ItemList& items) {
    for (const std::string& item : items) Add(family, item);
    return *this;
}

OrderMenu& OrderMenu::AddCounted(std::string_view icon, const std::string& written) {
    icons.push_back(Art(icon));
    // Read after the push, so it is the new icon's place counted from 1: behind two other icons it
    // becomes 3.
    countedIcon = static_cast<int>(icons.size());
    count = ItemNumber(written);
    return *this;
}

}  // namespace hall
