#pragma once

#include "engine/scene/object.h"

namespace hall {

/// Sits on the main canvas of "GameScene", and puts up the two roots of the logical scene that has just been loaded.
class GameController : public Component {
public:
    static void Describe(Schema<GameController>& schema);

    /// The one in the scene. Null, with a warning, when there is none.
    static GameController* Find();

    Ref<Object> uiContainer;
    Ref<Object> gameContainer;
    /// The names of the roots' templates, and of the roots themselves.
    std::string UIName = "UI";
    std::string GameName = "Game";

protected:
    void Wake() override;
};

}  // namespace hall
