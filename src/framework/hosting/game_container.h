#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The base of every screen's world controller, which sits on the screen's "Game" root.
class GameContainer : public Component {
public:
    /// The screen's UI root.
    Ref<Object> uiContainer;
    /// The main canvas, which is the UI root's parent.
    Ref<Object> canvas;

protected:
    /// Links this to the UI root, which is already there. An override calls it first.
    void Wake() override;
    void Start() override {}
};

}  // namespace hall
