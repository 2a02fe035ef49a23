#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class StreetFoodWorld;

/// What the taco's and the hotdog's steps have in common. After the meat and the sauce, both are topped with
/// ingredients from a spoon and served in a paper.
class StreetFoodUi : public MiniGameUi {
public:
    static void Describe(Schema<StreetFoodUi>& schema);

    Ref<ScrollView> sauceScroll;
    /// The ingredients.
    Ref<ScrollView> ingreScroll;
    Ref<ScrollView> paperScroll;
    Ref<progressC> progress;

    /// The ingredients chosen so far, repeats included.
    ItemList chooseIngre;

protected:
    using MiniGameUi::MiniGameUi;

    void Start() override;
    virtual const ItemList& OrderedIngredients() const = 0;

    /// Swaps the sauce list for a bottle.
    virtual void SauceClick(int item, int lastItem);
    void BeginIngredients();
    /// Scores the ingredients, and offers the papers.
    virtual void EndIngredients();

private:
    StreetFoodWorld& World() const;
    void IngreClick(int item, int lastItem);
};

}  // namespace hall
