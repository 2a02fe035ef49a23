#pragma once

#include "games/frame/layer_pour.h"
#include "games/frame/mini_game_world.h"
#include "games/frame/score.h"
#include "kit/touch/sprite_touch.h"

namespace hall {

class UI_juicegame;

/// The juice bar: a glass, the juicer that fills it, a cup of ice, and the decoration that swings above it.
class juicegameC : public MiniGameWorld {
public:
    static void Describe(Schema<juicegameC>& schema);

    /// The colour of a fruit's juice.
    static Color fruitColor(int fruit);

    /// The glass.
    Ref<Object> cupTrans;

    /// Into how many layers the glass is divided, from 1 to 4.
    void SetTotalJuice(int fruits);
    /// Loads the juicer for the next layer.
    void SetChooseFruitColor(int fruit);

    /// Swirls the layers into one colour, and then brings the ice.
    void ShowIceGame(Color color);
    int CubeCount() const;

    /// Clears the ice away, and brings the decorations.
    void ShowDecorGame();
    /// Starts the chosen one swinging.
    void ShowDecorGame(int decoration);
    /// Drops it from where it is, and then brings the straws.
    void ShowStrawGame();
    void SetStraw(int straw);
    void SaveJuice();

private:
    void Wake() override;
    void Start() override;

    void LayerFilled();
    /// A layer has gone past its mark.
    void ResetGame();
    void EmptyGlass();
    void showFacial(Reaction reaction);
    void LoadJuicer(int fruit);
    void OfferIce();
    void GenerateIceClick(SpriteTouch& iceCup);
    void FixDecoration();

    Ref<UI_juicegame> gameUI;
    Ref<LayerPour> machine_;
    /// The layer being poured, from 1, and how many there are.
    int completejuice = 1;
    int totaljuice = 0;
};

}  // namespace hall
