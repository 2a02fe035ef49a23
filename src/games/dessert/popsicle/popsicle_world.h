#pragma once

#include "engine/motion/tween.h"
#include "framework/sound/looping_sound.h"
#include "games/frame/layer_pour.h"
#include "games/frame/mini_game_world.h"
#include "games/frame/score.h"

namespace hall {

class UI_popsicle;

/// The popsicle's kitchen: the rack, the flavour machine, the shaker and the freezer. The popsicle is made upside down,
/// and turned over at the end.
class popsicleC : public MiniGameWorld {
public:
    /// The popsicle in its mould.
    Ref<Object> popsicleTrans;

    void SetTotalFlavor(int count);
    void ShowFlavorGame();
    /// Lowers a canister of the flavour, ready to pour the next layer.
    void SetFlavorColor(int flavor);

    void ShowDecorGame();
    void SetDecorCandy(int decoration);
    /// Bakes the sprinkles in.
    void SaveDecor();

    /// Lowers the freezer, which then runs against the timing bar.
    void ShowFreezegame();
    /// Takes the popsicle out of freezer and mould, turns it over and serves it.
    void SavePopsicle();

private:
    void Wake() override;
    void Start() override;

    /// The level at which the layer being poured is right.
    float GetSucceedPos() const;
    void LayerFilled();
    /// Tops the last layer up to the brim.
    void FillFlavor();
    /// The mould has run over.
    void ResetGame();
    void ClearAway();
    void showFacial(Reaction reaction);
    /// A shake is over.
    void decorShowUI();
    void Freeze();
    void TurnOver();

    Ref<UI_popsicle> gameUI;
    Ref<LayerPour> machine_;
    /// The layer being poured, from 1, and how many there will be.
    int completeflavor = 1;
    int totalflavor = 0;
    Tween frosting_;
    LoopingSound freezing_{this, "freeze"};
};

}  // namespace hall
