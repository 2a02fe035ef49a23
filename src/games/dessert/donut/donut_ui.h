#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class donutsC;

/// The donut's steps: a mould, the fryer, glaze, icing, sprinkles, and a box.
class UI_donuts : public MiniGameUi {
public:
    UI_donuts() : MiniGameUi("choosemould") {}
    static void Describe(Schema<UI_donuts>& schema);

    Ref<ScrollView> mouldScroll;
    Ref<ScrollView> glazeScroll;
    /// The icings.
    Ref<ScrollView> iceScroll;
    Ref<ScrollView> decorScroll;
    Ref<ScrollView> boxScroll;
    Ref<progressC> progress;

    /// The order.
    donutsInfo demandInfo;
    /// The sprinkles chosen so far, repeats included.
    ItemList chooseDecor;

    /// A mould is being pressed into the dough.
    void JudgeMould(int mould) const;
    /// The donut is cut out, and goes into the fryer.
    void SetChooseshapeEnd();

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedDonutsInfo();

    void mouldBeginDrag(int item, Vec2 screenPosition, int lastItem);
    void glazeClicked(int item, int lastItem);
    void IceClicked(int item, int lastItem);
    void decorClick(int item, int lastItem);
    void BoxClicked(int item, int lastItem);

    void EndFrying();
    void EndGlazing();
    void EndIcing();
    void EndSprinkling();
    void Finish();

    Ref<donutsC> gameC;
};

}  // namespace hall
