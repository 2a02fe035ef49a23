#pragma once

#include "games/frame/frying.h"
#include "games/savoury/street_food/street_food_world.h"

namespace hall {

class UI_tacogame;

/// The taco's kitchen: the pan on its stove, and then the open tortilla, which is folded when it gets its paper.
class tacogameC : public StreetFoodWorld {
public:
    tacogameC() : StreetFoodWorld({.food = "taco", .area = "shot", .decorCandyNum = {{2, 3}, {5, 2}}}) {}

    Ref<UI_tacogame> gameUI;

    /// Puts the meat into the pan, and onto the taco that waits unseen.
    void SetMeat(int meat);
    /// Lights the stove, and browns the meat against the timing bar.
    void Fry();
    /// Takes the meat off the heat, and shows it on the tortilla.
    void ShowSauceGame();
    /// Folds the taco into the paper.
    void SetChoosepaper(int paper);
    void SaveTaco() { FinalSave(); }

private:
    void Start() override;

    Frying frying_{this, "fry"};
};

}  // namespace hall
