#pragma once

#include "framework/levels/orders.h"
#include "games/frame/aim.h"
#include "games/frame/frying.h"
#include "games/frame/mini_game_world.h"

namespace hall {

class DragCopy;
class SpriteTouch;
class UI_burgergame;

/// The burger's kitchen: the fryer, and then the stack with the column of choices beside it.
class burgergameC : public MiniGameWorld {
public:
    static void Describe(Schema<burgergameC>& schema);

    /// The stack: the patty's place "0", the layers from "1" up, and the top bun "end".
    Ref<Object> burgerTrans;

    /// Takes the ingredients and the sauces beyond these choice numbers out of the column.
    void SetChooseLock(int lastIngredient, int lastSauce);

    /// Browns the patty at the pace of the timing bar.
    void Fry(const progressC& bar);
    /// Moves the patty from the fryer onto the bun.
    void ShowIngreGame();

    /// Swaps the column's sauces for the ingredients.
    void ShowIngre();
    void HideIngre();
    /// A sauce or an ingredient has been let go and has not landed yet. All else waits for it.
    bool IsPlacing() const { return placing_; }
    const ItemList& GetAllChooseIngre() const { return allchooseIngre; }

    /// Puts the top bun on.
    void ShowDecorateGame();
    void SaveBurger() { Serve(Photograph()); }

private:
    void Start() override;
    Object& StackLayer(int number) const;
    Object& TopLayer() const { return StackLayer(completeNum - 1); }
    Object& Choice(int number) const;
    DragCopy& Bottle() const;
    DragCopy& Slice() const;

    void SlideChoices(int first, int last, float x) const;
    /// Hands a copy of the pressed choice to the finger, unless choices must wait.
    bool PickUp(DragCopy& copy, const SpriteTouch& pressed);
    /// Where the released copy is over the stack, if it is and the stack has room.
    std::optional<Aim> AimOf(const DragCopy& copy) const;
    Object& AddLayer(SpritePtr picture, float thickness);

    void sauceSpriteClick(SpriteTouch& pressed);
    void sauceEndDrag();
    void Squirt();
    void LandSauce();

    void ingreSpriteClick(SpriteTouch& pressed);
    void EndDrag();
    void ReturnIngredient();
    void LandIngredient();

    Ref<UI_burgergame> gameUI;
    /// The layer that is filled next.
    int completeNum = 1;
    ItemList allchooseIngre;
    ItemList allchooseSauce;
    bool placing_ = false;
    Aim aim_;
    Frying frying_{this, "fry"};
};

}  // namespace hall
