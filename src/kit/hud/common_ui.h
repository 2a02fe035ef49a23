#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace hall {

class Button;

/// One of the three pictures of a reaction: 3 right, 2 near, 1 wrong. It is never `besides`.
SpritePtr AnyFaceFor(int reaction, const Sprite* besides = nullptr);

/// The HUD of every mini-game: the customer and what they think, their order, and the buttons that start again and
/// leave. Its template is "parts/hud", which also holds the game's "SaveBtn".
class commonUI : public Component {
public:
    static void Describe(Schema<commonUI>& schema);

    /// The order has been shown and the menu is in its place: play can begin.
    Event<> onShowListEnd;
    /// The next tap on the menu slides it up.
    bool isshowAll = true;
    /// The face that the game shows beside the food, if it has one. The customer and it never wear the same face at the
    /// same time: two alike at once look like a slip.
    Ref<Object> worldFace;

    /// Shows the order large, an entry every half second, then moves it to its place. It holds twelve entries.
    void SetMenuDemand(const std::vector<SpritePtr>& tempSprites);
    /// Writes "x3" on an entry, counted from 1. There is one such label.
    void SetCountText(int SpriteNum, int tempCount);
    /// Shows the customer's reaction, numbered as for `AnyFaceFor`.
    void ShowFacial(int facialNum);
    /// The face of the reaction on show, or none.
    const Sprite* ShownFace();

    void MenuBtnClick(Button& button);
    void RefreshBtnClick();
    void QuitBtnClick();

protected:
    void Start() override;

private:
    void ShapeMenu(int entries);
    void RevealEntry(int number);
    void FinishReveal();
};

}  // namespace hall
