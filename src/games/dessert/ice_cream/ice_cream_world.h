#pragma once

#include "framework/levels/orders.h"
#include "games/frame/aim.h"
#include "games/frame/mini_game_world.h"

namespace hall {

class movecream;
class SpriteTouch;
class UI_icegame;

/// The ice-cream parlour: the shelf of cups, the conveyor, the topping machine and the shaker, around the ice cream.
class icegameC : public MiniGameWorld {
public:
    static void Describe(Schema<icegameC>& schema);

    /// The cup, which carries all the rest.
    Ref<Object> iceTrans;

    /// Shows the first `cups` cups.
    void StockShelf(int cups);

    movecream& Conveyor() const;
    void ShowCreamGame(int scoops);
    /// The flavours taken so far.
    const ItemList& GetchooseCream() const { return allchoosecream; }

    void ShowToppingGame();
    /// Fills the machine, and lets it be slid over the ice cream.
    void SetChooseTopping(int topping);

    void Showdecorgame();
    void SetDecorCandy(int candy);
    /// Bakes the candies in.
    void SaveDecor();

    void SetchooseDecorate(int topper);
    void SaveIce() { FinalSave(); }

private:
    void Start() override;
    void LateUpdate() override;
    Object& Slot(int number) const;
    Object& Machine() const { return Child("toppinggame/machine"); }

    void cupSpriteClick(SpriteTouch& cup);
    void CreamOpenClick(SpriteTouch& tub);
    void LandScoop(Object& scoop, SpriteTouch& tub);
    void toppingMachineEndDrag();
    void Squirt();
    void LandTopping();
    /// A shake is over.
    void ShowUI();

    Ref<UI_icegame> gameUI;
    /// The slot that the next scoop fills, and the last one of this order.
    int completeCream = 1;
    int totalCream = 0;
    ItemList allchoosecream;
    int chooseTopping = 0;
    bool canmovetoppingmachine = true;
    Aim aim_;
    /// Finished shakes.
    size_t candyNum = 0;
};

}  // namespace hall
