#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class burgerDropItem;
class burgergameC;

/// The burger's steps: a patty, the fryer, a sauce and then ingredients from the column, and a decoration.
class UI_burgergame : public MiniGameUi {
public:
    UI_burgergame() : MiniGameUi("choosemeat") {}
    static void Describe(Schema<UI_burgergame>& schema);

    Ref<ScrollView> meatScroll;
    Ref<ScrollView> decorateScroll;
    Ref<progressC> progress;

    /// The order.
    burgerInfo demandInfo;
    /// The sauce's turn is over, and the column shows the ingredients.
    bool ischooseIngre = false;

    /// A patty has been dropped into the fryer.
    void SetChooseGameEnd(int patty);

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedInfo();

    void meatDrag(int item, Vec2 screenPosition, int lastItem);
    void decorateBeginDrag(int item, Vec2 screenPosition, int lastItem);

    void EndFrying();
    /// Save skips the sauce the first time, and closes the burger the second.
    void EndTurn();
    void CloseBurger();
    void Finish();

    Ref<burgergameC> gameC;
    Ref<burgerDropItem> spriteDrag;
};

}  // namespace hall
