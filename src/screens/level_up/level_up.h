#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hall {

/// A party of balloons that float up, for the player to pop. It is on the child "LevelUp2" of its page.
class LevelUp2 : public Component {
public:
    static void Describe(Schema<LevelUp2>& schema);

    /// Lets the balloons go.
    void ShowLevelUp();

    /// What the balloons are copies of.
    Ref<Object> bubblePrefab;
    /// The balloons are out, and a touch pops them.
    bool clickballon = false;
    /// The logical scene that the quit button leads to. The opener may name another.
    std::string nextScene = "start";

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Launch();
    void QuitBtnClick();
};

}  // namespace hall
