/*
 * Turns the name of a food into the function that makes moves in its kitchen.
 */
#include "play/recipes.h"

#include <map>

#include "engine/core/fault.h"

namespace hall::play {

Recipe RecipeFor(const std::string& food) {
    // Built on the first call and only read after that. The keys are values of `gameType`, so
    // "cake" leads to MakeCupcake and "donuts" to MakeDonut.
    static const std::map<std::string, Recipe> kRecipes{
        {"cake", MakeCupcake},   {"coffee", MakeCoffee}, {"donuts", MakeDonut},      {"hotdog", MakeHotdog},
        {"milk", MakeMilkshake}, {"taco", MakeTaco},     {"popsicle", MakePopsicle}, {"bubble", MakeBubbleTea},
        {"juice", MakeJuice},    {"burger", MakeBurger}, {"ice", MakeIceCream},      {"pizza", MakePizza},
    };
    const auto recipe = kRecipes.find(food);
    if (recipe == kRecipes.end()) throw Fault("There is no recipe for ", food);
    return recipe->second;
}

}  // namespace hall::play
