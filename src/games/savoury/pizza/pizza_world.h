#pragma once

#include "engine/motion/tween.h"
#include "framework/sound/looping_sound.h"
#include "games/frame/mini_game_world.h"

namespace hall {

class SpriteTouch;
class UI_pizzagame;

/// The pizza's table, seen from above. Each stage ends by baking what the player added into one of the pizza's layers.
class pizzagameC : public MiniGameWorld {
public:
    static void Describe(Schema<pizzagameC>& schema);

    Ref<UI_pizzagame> gameUI;
    /// The pizza, from the toppings until it leaves the oven.
    Ref<Object> pizzaTrans;
    /// The number of the dough's picture.
    int completedoughNum = 1;
    /// Pieces of topping placed so far.
    int totaldecorNum = 0;

    /// The hint for kneading, which is shown whenever no finger is on the dough, until it is flat.
    void ShowDoughTip();

    void Showdecorgame();
    /// Puts a topping on the spoon.
    void SetChooseDecor(int topping);
    /// Drops a piece from the spoon where the pizza was tapped.
    void PizzaSpriteClick(SpriteTouch& touch);

    void ShowCheeseGame();
    /// Bakes the pizza against the timing bar, which must have been started.
    void ShowFryGame();
    void ShowCutGame(int lines);

    void MakeRoomForBox();
    void SetChooseBox(int box);
    /// The customer is handed the closed box.
    void SavePizza();

private:
    void Start() override;
    Object& Dough() const { return Child("doughgame/dough"); }
    Object& Bottle() const { return Child("ketchupgame/ketchupDrag"); }

    void doughBeginDrag();
    void doughDrag();
    void doughEndDrag();
    Object& Finger() const { return Child("doughgame/finger"); }
    void ShowKetchupGame();

    void ketchupBeginDrag();
    void ketchupDrag();
    void ketchupEndDrag();
    void SetSquirting(bool on);
    void HideSplutter() { Bottle().Child("bg").Hide(); }

    bool hintsKneading_ = false;
    /// Where the topping spoon waits beside the pizza, in its tap area.
    Vec2 spoonRest_;
    /// Seconds of kneading since the dough last grew.
    float timer = 0;
    /// Seconds for which the bottle has been held.
    float ketchuptotalTimer = 0;
    LoopingSound kneading_{this, "dough"};
    LoopingSound squirting_{this, "ketchup"};
    LoopingSound baking_{this, "bake"};
};

}  // namespace hall
