#pragma once

#include "framework/levels/orders.h"
#include "games/frame/frying.h"
#include "games/savoury/street_food/street_food_world.h"

namespace hall {

class UI_hotdoggame;

/// The hotdog's kitchen: the barbecue, and then the bun on its board.
class hotdoggameC : public StreetFoodWorld {
public:
    hotdoggameC()
        : StreetFoodWorld({.food = "hotdog", .area = "shotArea", .decorCandyNum = {{1, 3}, {3, 2}, {6, 3}}}) {}

    Ref<UI_hotdoggame> gameUI;

    /// Browns the sausage against the timing bar, and burns it after the mark.
    void Grill();
    /// Takes the sausage off the grill, and brings the bun round it.
    void ShowSaucegame();
    /// The sauces used so far, each once.
    const ItemList& GetAllSauce() const;
    void SetPaper(int paper) { Wrap(paper); }
    void SaveHotDog() { FinalSave(); }

private:
    void Start() override;

    Frying grilling_{this, "grill"};
};

}  // namespace hall
