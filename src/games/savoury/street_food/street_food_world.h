#pragma once

#include <map>
#include <string>

#include "games/frame/mini_game_world.h"

namespace hall {

class SauceTrail;

/// What the taco's and the hotdog's kitchens have in common: the sauce bottle, the spoon and the paper.
class StreetFoodWorld : public MiniGameWorld {
public:
    /// Hands the player a bottle.
    void SetChooseSauce(int sauce);

    void ShowIngreGame();
    /// Fills the spoon for a turn.
    void SetIngreNum(int ingredient);
    /// Bakes the pieces on the food into one picture, on which those of the next turn land.
    void SaveDecor();

    void ShowPaperGame();

protected:
    struct Dish {
        /// The name of the food's object, with which the names of its pictures begin too.
        std::string food;
        /// The child of the food that frames the ingredient bakes and the final picture.
        std::string area;
        /// The ingredients that have more than one picture for their pieces, and how many.
        std::map<int, int> decorCandyNum;
    };

    explicit StreetFoodWorld(Dish dish) : dish_(std::move(dish)) {}

    void Start() override;

    Object& Food() const { return Child(dish_.food); }
    SauceTrail& Bottle() const;
    /// Puts the food into a paper, or into another one.
    void Wrap(int paper);

private:
    /// A turn of the spoon is over.
    void ShowUI();

    Dish dish_;
};

}  // namespace hall
