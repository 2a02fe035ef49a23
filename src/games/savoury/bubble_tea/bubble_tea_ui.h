#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class bubblegameC;

/// The bubble tea's steps: toppings, syrup, tea, milk, ice, and a straw.
class UI_bubblegame : public MiniGameUi {
public:
    UI_bubblegame() : MiniGameUi("chooseingre") {}
    static void Describe(Schema<UI_bubblegame>& schema);

    /// The toppings.
    Ref<ScrollView> ingreScroll;
    /// The syrups.
    Ref<ScrollView> sauceScroll;
    Ref<ScrollView> teaScroll;
    /// The kinds of ice.
    Ref<ScrollView> decorScroll;
    Ref<ScrollView> strawScroll;
    Ref<progressC> progress;

    /// The order.
    bubbleInfo demandInfo;
    /// The toppings chosen so far, repeats included.
    ItemList chooseIngre;

    /// The drink has been mixed.
    void OfferIce();
    /// The cup has run over: back to the toppings, with nothing earned.
    void RestartGame();

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedDemandInfo();

    void ingreClick(int item, int lastItem);
    void SauceClick(int item, int lastItem);
    void TeaClick(int item, int lastItem);
    void decorClick(int item, int lastItem);
    void strawClick(int item, int lastItem);

    void StartTiming();
    void EndToppingTurn();
    void EndSyrup();
    void EndTea();
    void EndMilk();
    void EndIce();
    void Finish();

    Ref<bubblegameC> gameC;
};

}  // namespace hall
