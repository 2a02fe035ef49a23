#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "framework/sound/looping_sound.h"
#include "games/frame/layer_pour.h"
#include "games/frame/mini_game_world.h"
#include "games/frame/score.h"

namespace hall {

class UI_bubblegame;

/// The tea bar: a cup, and one machine that comes down to rain pieces into it or to pour.
class bubblegameC : public MiniGameWorld {
public:
    Ref<Object> cupTrans;

    /// These two rain pieces until the machine is put away. After a while they press Save themselves.
    void SetIngreNum(int topping);
    void SetDecorNum(int decoration);

    /// These three get a layer ready to be poured.
    void SetchooseSauce(int syrup);
    void SetChooseTea(int tea);
    void SetMilk();

    /// Ends whatever the machine is doing, or was coming down to do, and sends it up.
    Tween PutMachineAway();
    /// Shakes the three layers into one colour.
    void SetCupMixColor();
    void ChangeStraw(int straw);
    void Savebubble();

private:
    void Start() override;
    void Update() override;

    Tween MoveMachine(float y);
    void RainPieces(const std::string& picture, std::string sound);
    void GenerateIngre();
    /// Ice and flowers float: each stops at its own depth under the surface, and lets later ones through.
    void SettleFloaters();
    void PreparePour(int layer, Color color, std::string tip);
    void LayerFilled();
    /// The cup has run over.
    void ResetGame();
    void EmptyCup();
    void showFacial(Reaction reaction);

    Ref<UI_bubblegame> gameUI;
    Ref<LayerPour> machine_;
    /// Pieces are falling.
    bool canGenerateIngre = false;
    /// The pieces that fall are the decoration's, which float.
    bool floating_ = false;
    struct Floater {
        Ref<Object> piece;
        float depth = 0;
    };
    std::vector<Floater> floaters_;
    /// Seconds since the last piece, and since the first.
    float timer = 0;
    float totalTimer = 0;
    /// What the chosen tea looks like when it is mixed.
    Color finalColor;
    LoopingSound pattering_{this};
};

}  // namespace hall
