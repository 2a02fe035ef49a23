#pragma once

#include <vector>

#include "framework/guidance/vibration_manager.h"
#include "framework/sound/looping_sound.h"
#include "games/frame/amount_meter.h"
#include "games/frame/mini_game_world.h"
#include "kit/shaker/falling_candy.h"

namespace hall {

class BlobPiper;
class UI_milkgame;

/// The milkshake's kitchen: the milk machine, the blender, the piping bag and the shaker, above one tall glass.
class milkgameC : public MiniGameWorld {
public:
    /// The glass, with all that is in it.
    Ref<Object> milkTrans;
    /// The ingredients chosen so far, repeats included.
    std::vector<int> chooseFruit;

    /// Pours the milk.
    void SetMilkCount(Amount amount);
    void SetChooseIngre(int ingredient);
    /// Lets pieces of the chosen ingredient fall in.
    void SetIngreCount(Amount amount);

    /// Brings the blender down, which runs until `SetMilkColor`.
    void ShowMixgame();
    /// Stops the blender, and turns the drink the colour of its first ingredient.
    void SetMilkColor();

    void SetChooseCream(int cream);
    /// Bakes the blobs into one picture for the sprinkles to land in.
    void ShowDecorGame();
    void SetDecorCandy(int decoration);
    /// Bakes the sprinkles in.
    void SaveDecor();

    void SetStraw(int straw);
    void SaveMilk() { FinalSave(); }

private:
    void Start() override;
    Object& Cup(std::string_view path) const { return milkTrans->Child(path); }
    BlobPiper& Bag() const;

    void DropPiece();
    void Blend();
    /// Swaps the whole pieces for the strip of chopped ones.
    void ChopFruit();
    /// A shake is over.
    void ShowUI();

    Ref<UI_milkgame> gameUI;
    Tween lowering_;
    LoopingSound splashing_{this, "water"};
    LoopingSound whirring_{this, "mix"};
    RepeatingVibration buzzing_{this};
};

/// One of the milkshake's sprinkles.
class milkCandy : public FallingCandy {
public:
    milkCandy() : FallingCandy({.food = "cream", .base = "fill", .baseNeedsFood = true, .logsContacts = true}) {}
};

}  // namespace hall
