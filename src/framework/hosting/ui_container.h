#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The base of every screen's UI class, which sits on the screen's "UI" root.
class UIContainer : public Component {
public:
    /// The screen's world root, from `Start` on. The start screen has none.
    Ref<Object> gameContainer;

protected:
    /// Links this to the world root. An override calls it first.
    void Start() override;
    void Wake() override {}
};

}  // namespace hall
