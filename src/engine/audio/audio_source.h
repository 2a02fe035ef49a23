#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/schema.h"

namespace hall {

/// Plays one clip at a time, and falls silent when it is hidden or destroyed. Whether it still plays is reckoned in
/// game time, so the game behaves the same with a speaker and without.
///
///     "AudioSource": {"clip": "Sound/Effect/loading", "loop": true, "playOnWake": true}
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// These two take effect at the next `Play`.
    ClipPtr clip;
    bool loop = false;
    /// Plays by itself whenever it is shown.
    bool playOnWake = false;

    /// From the start, also when it is playing already. Does nothing without a clip, or while hidden.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    float volume_ = 1;
    int voice_ = 0;
    double endsAt_ = 0;
};

/// Templates name a clip by its resource path.
void ReadField(const FieldSource& source, ClipPtr& clip);

}  // namespace hall
