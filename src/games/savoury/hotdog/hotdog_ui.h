#pragma once

#include "games/savoury/street_food/street_food_ui.h"

namespace hall {

class hotdoggameC;

/// The hotdog's steps: a sausage onto the grill, grilling, one sauce or two, ingredients and a paper.
class UI_hotdoggame : public StreetFoodUi {
public:
    UI_hotdoggame() : StreetFoodUi("choosesausage") {}
    static void Describe(Schema<UI_hotdoggame>& schema);

    Ref<ScrollView> sausageScroll;
    /// The order.
    hotdogInfo demandInfo;

    /// A sausage has been dropped on the grill.
    void SetChooseGameEnd(int choosesausage);
    /// Brings the sauce list back while fewer sauces have been used than the order has.
    void OfferMissingSauce();

private:
    void Start() override;
    void OpenLists() override;
    void InitializedInfo();
    const ItemList& OrderedIngredients() const override { return demandInfo.ingre; }

    void SausageDrag(int item, Vec2 screenPosition, int lastItem);
    void EndGrilling();
    void EndSauces();
    void EndIngredients() override;
    void PaperClick(int item, int lastItem);
    void Finish();

    Ref<hotdoggameC> gameC;
};

}  // namespace hall
