#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class pizzagameC;

/// The pizza's steps: dough and ketchup, toppings, cheese, the oven, the cuts, and a box.
class UI_pizzagame : public MiniGameUi {
public:
    /// Kneading needs no Save, and so has no step name of its own.
    UI_pizzagame() : MiniGameUi("ketchupgame") {}
    static void Describe(Schema<UI_pizzagame>& schema);

    /// The toppings.
    Ref<ScrollView> decorScroll;
    Ref<ScrollView> boxScroll;
    Ref<progressC> progress;

    /// The order.
    pizzaInfo demandInfo;
    /// The toppings tapped so far, each once.
    ItemList chooseDecor;

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedInfo();

    void decorClick(int item, int lastItem);
    void boxClick(int item, int lastItem);

    void EndKetchup();
    void EndToppings();
    void EndCheese();
    void EndBaking();
    void EndCutting();
    void Finish();

    Ref<pizzagameC> gameC;
};

}  // namespace hall
