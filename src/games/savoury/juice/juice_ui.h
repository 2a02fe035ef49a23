#pragma once

#include "games/frame/mini_game_ui.h"
#include "games/savoury/juice/decor_meter.h"

namespace hall {

class juicegameC;

/// The juice's steps: a layer for each fruit, ice, a decoration, and a straw.
class UI_juicegame : public MiniGameUi {
public:
    UI_juicegame() : MiniGameUi("choosefruit") {}
    static void Describe(Schema<UI_juicegame>& schema);

    Ref<ScrollView> fruitScroll;
    Ref<ScrollView> decorScroll;
    Ref<ScrollView> strawScroll;
    Ref<DecorMeter> meter;

    /// The order.
    juiceInfo demandInfo;
    /// The fruits chosen since the glass was last empty, repeats included.
    ItemList allchoosefruit;

    /// A layer is in, and there is room for another.
    void OfferFruit() const { Show(*fruitScroll); }
    /// The glass has been emptied after a spill.
    void ReStartGame();
    void OfferDecorations() const { SlideIn(*decorScroll, {.tip = "fruitdecortip"}); }
    /// The decoration has landed.
    void OfferStraws() const { SlideIn(*strawScroll); }

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedDemandInfo();

    void FruitClick(int item, int lastItem);
    void decorClick(int item, int lastItem);
    void strawClick(int item, int lastItem);

    void EndFruit();
    void EndIce();
    void DropDecoration();
    void Finish();

    Ref<juicegameC> gameC;
};

}  // namespace hall
