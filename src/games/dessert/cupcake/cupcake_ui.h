#pragma once

#include "games/frame/mini_game_ui.h"

namespace hall {

class cupcakeC;

/// The cupcake's steps: a cup, batter, the oven, cream and sprinkles, and a topper.
class UI_cupcake : public MiniGameUi {
public:
    UI_cupcake() : MiniGameUi("chooseCake") {}
    static void Describe(Schema<UI_cupcake>& schema);

    Ref<ScrollView> cakecupScroll;
    Ref<ScrollView> flavorScroll;
    Ref<ScrollView> creamScroll;
    Ref<ScrollView> decorScroll;
    /// The toppers.
    Ref<ScrollView> decorateScroll;
    Ref<progressC> progress;

    /// The order.
    cakeInfo demandInfo;
    /// The sprinkles chosen so far, repeats included.
    ItemList chooseDecor;

    /// A cup has been dropped on the stand.
    void SetChooseCakeEnd(int cup);
    void OfferCreams();
    void OfferSprinkles();

    void ADReward(const std::string& rewardName) override;

private:
    void Start() override;
    void OpenLists() override;
    void BeginGame() override;
    void AskForAdvert(int item) override;
    void InitializedCakeInfo();

    void CakeBeginDrag(int item, Vec2 screenPosition, int lastItem);
    void favorClick(int item, int lastItem);
    void CreamClick(int item, int lastItem);
    void decorClick(int item, int lastItem);
    void DecorateBeginDrag(int item, Vec2 screenPosition, int lastItem);

    void EndPouring();
    void EndBaking();
    void EndSprinkling();
    void Finish();

    Ref<cupcakeC> gameC;
    /// The topper that waits for an advert.
    int chooseADNum = 0;
};

}  // namespace hall
