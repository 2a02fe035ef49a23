#pragma once

#include "games/savoury/street_food/street_food_ui.h"

namespace hall {

class tacogameC;

/// The taco's steps: meat into the pan, frying, one sauce, ingredients and a paper.
class UI_tacogame : public StreetFoodUi {
public:
    UI_tacogame() : StreetFoodUi("choosemeat") {}
    static void Describe(Schema<UI_tacogame>& schema);

    Ref<ScrollView> meatScroll;
    /// The order.
    tacoInfo demandInfo;

    /// A meat has been dropped into the pan.
    void SetChooseGameEnd(int choosemeat);

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedInfo();
    const ItemList& OrderedIngredients() const override { return demandInfo.ingre; }

    void meatBeginDrag(int item, Vec2 screenPosition, int lastItem);
    void EndFrying();
    void SauceClick(int item, int lastItem) override;
    void PaperClick(int item, int lastItem);
    void Finish();

    Ref<tacogameC> gameC;
};

}  // namespace hall
