#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/levels/orders.h"

namespace hall {

/// The level being played, as the getters of `FoodData` want it.
std::string CurrentLevel();

/// An item or a count of an order as a number. Throws a `Fault` when the level table holds something else.
int ItemNumber(const std::string& written);

bool IsOrdered(int item, const std::string& ordered);
bool IsOrdered(int item, const ItemList& ordered);
/// Ordered, and not among those chosen before.
bool IsStillWanted(int item, const ItemList& ordered, const ItemList& chosen);
/// Everything ordered was chosen, in any order.
bool HasAllOf(const ItemList& chosen, const ItemList& ordered);
/// Everything ordered was chosen, and no more items than that.
bool MeetsOrder(const ItemList& chosen, const ItemList& ordered);

/// The icons that show an order in the HUD, from left to right.
class OrderMenu {
public:
    /// The icon `family` + item + "_x". An item that is not wanted, and so empty, adds nothing.
    OrderMenu& Add(std::string_view family, const std::string& item);
    OrderMenu& Add(std::string_view family, const ItemList& items);
    /// An icon with a number beside it, for ice cubes. There is room for one such.
    OrderMenu& AddCounted(std::string_view icon, const std::string& count);

    std::vector<SpritePtr> icons;
    /// Which icon, from 1, has the number; 0 for none.
    int countedIcon = 0;
    int count = 0;
};

}  // namespace hall
