#pragma once

#include "engine/motion/tween.h"
#include "framework/sound/looping_sound.h"
#include "games/frame/mini_game_world.h"

namespace hall {

class UI_cupcake;

/// The cupcake's kitchen: the batter machine, the oven, the piping bag and the shaker, around the cake itself.
class cupcakeC : public MiniGameWorld {
public:
    /// The cupcake.
    Ref<Object> CakeTrans;

    /// Brings the machine down, which then pours against the timing bar.
    void ShowmachineGame(int flavor);
    void StopPouring();

    /// Shows the oven, and lets the cake be carried there.
    void ShowBakeGame();
    /// Draws the cake in, and bakes it against the timing bar.
    void PutInOven(const Object& rack);
    void TakeOutOfOven();

    void ShowCreamGame(int cream);
    /// The piping is done.
    void ShowDecorGame();
    void SetDecorCandy(int decoration);
    /// Bakes the cream and the sprinkles so far into one picture that later things land on.
    void SaveDecor();

    void PickUpTopper(int topper, Vec2 position);
    void SaveCake() { FinalSave(); }

private:
    void Start() override;
    Object& Cup(std::string_view path) const { return CakeTrans->Child("cakecup").Child(path); }

    void Pour(int flavor);
    void ShutNozzle();
    void Heat();
    /// Takes away what only the empty stand and the way to the oven needed.
    void SetCakeTrans();
    /// A shake is over.
    void ShowUI();
    void decorateEndDrag();

    Ref<UI_cupcake> gameUI;
    /// The batter rising, or the cake browning.
    Tween cooking_;
    LoopingSound splashing_{this, "water"};
    LoopingSound humming_{this, "machine"};
    LoopingSound baking_{this, "bake"};
};

}  // namespace hall
