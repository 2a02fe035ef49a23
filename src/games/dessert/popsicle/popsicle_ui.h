#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class popsicleC;

/// The popsicle's steps: a mould, one to three flavours, sprinkles, a stick, and the freezer.
class UI_popsicle : public MiniGameUi {
public:
    UI_popsicle() : MiniGameUi("chooseshape") {}
    static void Describe(Schema<UI_popsicle>& schema);

    Ref<ScrollView> shapeScroll;
    Ref<ScrollView> flavorScroll;
    Ref<ScrollView> decorScroll;
    Ref<ScrollView> stickScroll;
    Ref<progressC> progress;

    /// The order.
    popsicleInfo demandInfo;
    /// The ordered flavours that have been paid for.
    ItemList chooseflavor;
    /// The sprinkles chosen so far, repeats included.
    ItemList chooseDecor;

    /// A mould has been dropped on the rack.
    void SetChoosegameEnd(int shape);
    /// The mould has run over: back to the first step, with nothing earned.
    void RestartGame();

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedDemandInfo();

    /// A mould or a stick is pulled out of its list.
    void BeginDrag(int item, Vec2 screenPosition, int lastItem);
    void OfferFlavors();
    void flavorClick(int item, int lastItem);
    void decorClick(int item, int lastItem);

    void EndPouring();
    void EndSprinkling();
    void BeginFreezing();
    void EndFreezing();

    Ref<popsicleC> gameC;
};

}  // namespace hall
