#pragma once

#include "engine/scene/object.h"

namespace hall {

/// The boot splash. Its pictures and voices are the first scene's own; this only keeps the time.
class UI_startAnimation : public Component {
protected:
    void Start() override;
    void OnDestroyed() override;

private:
    Routine PlayAnimationVoice();
};

}  // namespace hall
