#pragma once

#include <string>

namespace hall::play {

class Player;

/// Makes the one move that the kitchen asks for now, or none when it is time to wait.
using Recipe = void (*)(Player& player);

/// Throws a `Fault` for an unknown food.
Recipe RecipeFor(const std::string& food);

void MakeCoffee(Player& player);
void MakeCupcake(Player& player);
void MakeDonut(Player& player);
void MakePizza(Player& player);
void MakeHotdog(Player& player);
void MakeMilkshake(Player& player);
void MakeTaco(Player& player);
void MakeBurger(Player& player);
void MakeIceCream(Player& player);
void MakePopsicle(Player& player);
void MakeBubbleTea(Player& player);
void MakeJuice(Player& player);

}  // namespace hall::play
