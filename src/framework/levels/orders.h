#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

// One customer's order, for each food. Items are numbered from 1 and written as decimal text; an empty text means
// "not wanted". The reward is the name of the item that the level gives.

namespace hall {

using ItemList = std::vector<std::string>;

struct cakeInfo {
    std::string cakecup;
    std::string cakeflavor;
    std::string cream;
    ItemList decors;
    std::string cakeReward;
};

struct donutsInfo {
    std::string donutsshape;
    std::string donutglaze;
    std::string donutsice;  ///< The icing.
    ItemList decors;
    std::string donutsreward;
};

struct juiceInfo {
    ItemList fruit;
    std::string decor;
    std::string ice;  ///< How many cubes.
    std::string reward;
    Color juicecolor;
};

struct popsicleInfo {
    std::string shape;
    ItemList flavor;
    ItemList decor;
    std::string reward;
};

struct pizzaInfo {
    ItemList decor;
    std::string cutLines;  ///< How many cuts.
    std::string reward;
};

struct bubbleInfo {
    ItemList ingre;
    std::string sauce;
    std::string tea;
    std::string decor;
    std::string reward;
};

struct hotdogInfo {
    std::string sausage;
    ItemList sauce;
    ItemList ingre;
    std::string reward;
};

struct burgerInfo {
    std::string meat;
    ItemList ingre;
    std::string sauce;
    std::string reward;
};

struct iceInfo {
    std::string cup;
    ItemList cream;
    std::string topping;
    std::string reward;
};

struct milkInfo {
    ItemList ingre;
    std::string cream;
    ItemList decor;
    std::string reward;
};

struct tacoInfo {
    std::string meat;
    std::string sauce;
    ItemList ingre;
    std::string reward;
};

struct coffeeInfo {
    std::string kind;
    ItemList sauce;
    std::string icecream;
    std::string cream;
    std::string ice;  ///< How many cubes.
    std::string reward;
};

}  // namespace hall
