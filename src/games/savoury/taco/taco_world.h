#pragma once

#include "engine/motion/tween.h"
#include "framework/sound/looping_sound.h"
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
    void SetPaper(int paper) override;

private:
    void Start() override;

    Tween browning_;
    LoopingSound frying_{this, "fry"};
};

}  // namespace hall
