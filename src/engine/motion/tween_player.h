#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/schema.h"

namespace hall {

/// A tween that a template sets on its object. Unless told otherwise it sways gently there and back for ever, from
/// the moment the object shows. It rests while hidden, and `tween::Kill` on the object leaves it alone.
///
///     "TweenPlayer": {"move": [0, 0.1], "seconds": 0.8}                                  // bobs
///     "TweenPlayer": {"grow": 1.08, "autoPlay": false}                                   // pulses when asked to
///     "TweenPlayer": {"turn": -360, "seconds": 6, "yoyo": false, "ease": "Linear"}       // spins
class TweenPlayer : public Component {
public:
    static void Describe(Schema<TweenPlayer>& schema);

    /// The far end of the motion, relative to how the object stands when it begins. The move rides on top of whatever
    /// else moves the object.
    Vec2 move;
    float turn = 0;
    Vec2 grow{1, 1};

    float seconds = 0.5F;
    float delay = 0;
    Ease ease = Ease::InOutSine;
    int loops = kForever;
    bool yoyo = true;
    bool autoPlay = true;

    /// Goes on from where it was paused.
    void Play();
    void Pause();
    bool IsPlaying() const { return tween_.IsPlaying(); }

private:
    void OnEnabled() override { Resume(); }
    void OnDisabled() override { tween_.Pause(); }
    void Resume();
    void Begin();
    void Pose(float progress);

    Tween tween_;
    bool begun_ = false;
    bool posed_ = false;
    Vec2 moved_;
    float restRotation_ = 0;
    Vec2 restScale_;
};

}  // namespace hall
