#pragma once

#include <vector>

#include "framework/sound/looping_sound.h"
#include "games/frame/amount_meter.h"
#include "games/frame/mini_game_world.h"

namespace hall {

class BlobPiper;
class SpriteTouch;
class UI_coffeegame;

/// The coffee bar: the coffee machine, the ice, the can of cream and the ice-cream machine, around one glass.
class coffeegameC : public MiniGameWorld {
public:
    static void Describe(Schema<coffeegameC>& schema);

    /// The glass, with all that is in it.
    Ref<Object> coffeeTrans;

    void SetCoffeeKind(int kind);
    /// Pours the coffee.
    void SetCoffeeCount(Amount amount);
    void SetChooseSauce(int syrup);
    /// Pours the chosen syrup.
    void SetSauceCount(Amount amount);

    /// Brings the ice, after a pause to admire the drink.
    void ShowIceCubeGame();
    /// How many are in the drink.
    int Cubes() const;

    void ShowCreamGame();
    void SetchooseCream(int cream);
    void ShowIcecreamGame();
    void SetChooseIcecream(int icecream);

    void ShowCupGame();
    void SetChooseCup(int cup);
    void SaveCoffee();

private:
    void Start() override;
    Object& Glass(std::string_view path) const { return coffeeTrans->Child(path); }
    Object& SyrupLayer() const { return Glass(chooseSauce.size() == 1 ? "mask/fill/1" : "mask/fill/1/2"); }
    BlobPiper& Can() const;

    void OpenTap();
    void ShutTap();
    void GenerateIceCube(SpriteTouch& iceGlass);
    /// Clears the ice away and brings the glass forward, to have room above it.
    void MakeRoomForTopping();
    void iceOpenSpriteClick(SpriteTouch& button);
    /// Moves the scoop's place to the top of the cream, or of the drink if there is none.
    void RestScoopOnCream();

    Ref<UI_coffeegame> gameUI;
    /// The syrups chosen so far.
    std::vector<int> chooseSauce;
    LoopingSound splashing_{this, "water"};
    LoopingSound humming_{this, "machine"};
};

}  // namespace hall
