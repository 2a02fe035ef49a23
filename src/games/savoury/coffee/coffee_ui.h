#pragma once

#include "games/frame/amount_meter.h"
#include "games/frame/mini_game_ui.h"

namespace hall {

class coffeegameC;

/// The coffee's steps: the coffee, syrups, ice, cream and ice cream if they are ordered, and a cup.
class UI_coffeegame : public MiniGameUi {
public:
    UI_coffeegame() : MiniGameUi("coffeegame") {}
    static void Describe(Schema<UI_coffeegame>& schema);

    Ref<ScrollView> kindScroll;
    /// The syrups.
    Ref<ScrollView> sauceScroll;
    Ref<ScrollView> icecreamScroll;
    Ref<ScrollView> creamScroll;
    Ref<ScrollView> cupScroll;
    /// Measures the coffee, and then each syrup.
    Ref<AmountMeter> meter;

    /// The order.
    coffeeInfo demandInfo;
    /// The syrups chosen so far, repeats included.
    ItemList choosesauce;

    /// A syrup has been poured. Asks for the next one, or goes on to the ice.
    void CheckSauceComplete();

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedInfo();
    bool WantsCream() const { return !demandInfo.cream.empty(); }
    bool WantsIceCream() const { return !demandInfo.icecream.empty(); }

    void kindClick(int item, int lastItem);
    void SauceClick(int item, int lastItem);
    void CreamClick(int item, int lastItem);
    void iceCreamClick(int item, int lastItem);
    void CupClick(int item, int lastItem);

    Amount CheckProgressPos() { return meter->Stop(); }
    void PourCoffee();
    void PourSyrup();
    void EndIce();
    /// Also when no cream was ordered.
    void EndCream();
    void EndIceCream();
    void OfferCups(const Entrance& entrance);
    void Finish();

    Ref<coffeegameC> gameC;
};

}  // namespace hall
