/*
 * Moves, turns and grows an object from the progress of a single tween that runs from 0 to 1. The
 * tween is made at the first `Resume` and from then on only paused and resumed, so later changes
 * to its timing fields have no effect. `autoPlay` doubles as the memory of `Play` and `Pause`: a
 * paused player stays paused when its object is shown again.
 */
#include "engine/motion/tween_player.h"

#include <utility>

#include "engine/scene/object.h"

namespace hall {

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
    schema.Field("move", &TweenPlayer::move)
        .Field("turn", &TweenPlayer::turn)
        .Field("grow", &TweenPlayer::grow)
        .Field("seconds", &TweenPlayer::seconds)
        .Field("delay", &TweenPlayer::delay)
        .Field("ease", &TweenPlayer::ease)
        .Field("loops", &TweenPlayer::loops)
        .Field("yoyo", &TweenPlayer::yoyo)
        .Field("autoPlay", &TweenPlayer::autoPlay);
}

void TweenPlayer::Play() {
    autoPlay = true;
    Resume();
}

void TweenPlayer::Pause() {
    autoPlay = false;
    tween_.Pause();
}

void TweenPlayer::Resume() {
    if (!autoPlay || !IsRunning()) return;
    if (!std::exchange(begun_, true)) Begin();
    tween_.Play();
}

void TweenPlayer::Begin() {
    tween_ = tween::Value(this, 0, 1, seconds, [this](float progress) { Pose(progress); });
    tween_.Eased(ease).Delayed(delay).Loops(loops);
    if (yoyo) tween_.Yoyo(loops);
}

void TweenPlayer::Pose(float progress) {
    Object& self = Self();
    // Read this late, so that whoever made the object has placed it by now.
    if (!std::exchange(posed_, true)) {
        restRotation_ = self.LocalRotation();
        restScale_ = self.LocalScale();
    }
    // Only the change is added: from progress 0.5 to 0.6, a `move` of 0.1 takes off 0.05 and adds
    // 0.06, which keeps any motion from elsewhere.
    if (move != Vec2{}) self.SetLocalPosition(self.LocalPosition() - moved_ + move * progress);
    moved_ = move * progress;
    if (turn != 0) self.SetLocalRotation(restRotation_ + turn * progress);
    if (grow != Vec2{1, 1}) self.SetLocalScale(Lerp(restScale_, restScale_ * grow, progress));
}

}  // namespace hall
