/*
 * Plays named animation states, each a clip of tracks read from JSON. `CrossFade` swaps the
 * playing tracks and restarts the clock; `Update` then advances it and `Pose` applies every track
 * at the current time and blend weight.
 */
#include "engine/motion/animator.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace hall {

void ReadField(const FieldSource& source, std::vector<Animator::Clip>& clips) {
    clips.clear();
    for (const auto& [name, json] : source.json.Members()) {
        Animator::Clip clip{.name = name};
        if (json.Has("seconds")) clip.seconds = json["seconds"].Float();
        if (json.Has("loop")) clip.loop = json["loop"].Bool();
        // A length of 0 would also break `Pose`, where `fmod` by zero gives no number.
        if (clip.seconds <= 0) throw Fault("state \"", name, "\" must last longer than 0 seconds");
        // A state without "tracks" is itself read as its only track.
        for (const Json& track : json.Has("tracks") ? json["tracks"].Elements() : std::vector{json}) {
            ReadTracks(source.With(track), clip.seconds, clip.tracks);
        }
        clips.push_back(std::move(clip));
    }
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("states", &Animator::clips_).Field("state", &Animator::state_);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const auto clip = std::ranges::find(clips_, state, &Clip::name);
    if (clip == clips_.end()) {
        LogWarning(Self().Path(), " has no animation state \"", state, "\"");
        return;
    }
    // The new tracks blend from the pose that the old ones made, but must find the objects at rest beneath it.
    std::vector<std::unique_ptr<Track::Playing>> next;
    for (const auto& track : clip->tracks) next.push_back(track->Play(Self()));
    for (const auto& track : playing_) track->ReturnToRest();
    for (const auto& track : next) track->RememberRest();

    playing_ = std::move(next);
    // Points into `clips_`, so it holds only while that list stays unchanged.
    clip_ = &*clip;
    state_ = clip->name;
    elapsed_ = 0;
    fadeSeconds_ = seconds;
    // Shows the new state at once, without waiting for the next `Update`.
    Pose();
}

void Animator::OnEnabled() {
    if (!state_.empty()) Play(state_);
}

void Animator::Update() {
    if (!clip_) return;
    elapsed_ += FrameTime();
    Pose();
}

void Animator::Pose() {
    // In a looping clip of 1 second, 2.5 seconds elapsed give 0.5. Without looping, the time runs
    // on past the clip's end.
    const double time = clip_->loop ? std::fmod(elapsed_, clip_->seconds) : elapsed_;
    // After 0.1 of a 0.4 second fade the weight is 0.25. A fade of 0 seconds goes straight to 1
    // and is never divided by.
    const double weight = elapsed_ < fadeSeconds_ ? elapsed_ / fadeSeconds_ : 1;
    for (const auto& track : playing_) track->Apply(static_cast<float>(time), static_cast<float>(weight));
}

}  // namespace hall
