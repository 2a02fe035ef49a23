#pragma once

#include "games/frame/amount_meter.h"
#include "games/frame/mini_game_ui.h"

namespace hall {

class milkgameC;

/// The milkshake's steps: milk, fruit, the blender, cream, sprinkles and a straw.
class UI_milkgame : public MiniGameUi {
public:
    UI_milkgame() : MiniGameUi("milkgame") {}
    static void Describe(Schema<UI_milkgame>& schema);

    Ref<ScrollView> ingreScroll;
    Ref<ScrollView> creamScroll;
    Ref<ScrollView> decorScroll;
    Ref<ScrollView> strawScroll;
    /// Measures the milk, and then each ingredient.
    Ref<AmountMeter> meter;
    /// Times the blending.
    Ref<progressC> mixProgress;

    /// The order.
    milkInfo demandInfo;
    /// The ingredients and the sprinkles chosen so far, repeats included.
    ItemList chooseingre;
    ItemList choosedecor;

    void OfferIngredients();
    /// An ingredient has fallen in. Asks for the next one, or begins to blend.
    void CheckIngreComplete();
    void OfferCreams();
    /// Shows the marker within the meter.
    void ShowProgress() const { meter->Child("fill").Show(); }

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedInfo();

    void ingreClick(int item, int lastItem);
    void CreamClick(int item, int lastItem);
    void decorClick(int item, int lastItem);
    void strawClick(int item, int lastItem);

    /// Stops the meter, with the sound of a right or a wrong answer.
    Amount CheckProgressPos();
    void PourMilk();
    void AddIngredient();
    void EndBlending();
    void EndPiping();
    void EndSprinkling();
    void Finish();

    Ref<milkgameC> gameC;
    /// This turn's ingredient is ordered and wasn't chosen before. Only such a turn pays.
    bool isWantedTurn_ = false;
};

}  // namespace hall
