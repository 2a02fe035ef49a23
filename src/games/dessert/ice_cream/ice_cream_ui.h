#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class icegameC;

/// The ice cream's steps: a cup, scoops, a topping, candies and a topper.
class UI_icegame : public MiniGameUi {
public:
    UI_icegame() : MiniGameUi("choosecup") {}
    static void Describe(Schema<UI_icegame>& schema);

    Ref<ScrollView> toppingScroll;
    Ref<ScrollView> candyScroll;
    /// The toppers.
    Ref<ScrollView> decorateScroll;

    /// The order.
    iceInfo demandInfo;

    /// A cup has been dropped on the table.
    void SetChooseShapeEnd(int cup);

    void ADReward(const std::string& rewardName) override;

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void InitializedInfo();

    void topppingClick(int item, int lastItem);
    void candyClick(int item, int lastItem);
    void candyTriggerLock(int item, int lockType);
    void decorateClick(int item, int lastItem);

    void BeginScooping();
    void EndScooping();
    void EndTopping();
    void EndSprinkling();
    void Finish();

    Ref<icegameC> gameC;
};

}  // namespace hall
