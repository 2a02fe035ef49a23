/*
 * Turns requests to play and stop into calls on the speaker, and keeps a voice number and an end
 * time to tell whether the sound still plays. Voice 0 means there is none.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"

namespace hall {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnWake", &AudioSource::playOnWake)
        .Field("volume", &AudioSource::volume_)
        .Handler("Play", &AudioSource::Play);
}

void AudioSource::Play() {
    // This comes before the checks, so the old sound ends even when no new one can start.
    Stop();
    if (!clip || !IsRunning()) return;
    voice_ = Service<Audio>().NewVoice();
    // A clip of 2 seconds started at 10 ends at 12; with infinity, a loop counts as playing until
    // `Stop`.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : Service<Time>().now + clip->length;
    Service<Speaker>().Start(voice_, clip, volume_, loop);
}

void AudioSource::Stop() {
    // A sound whose time is up is left to ring out: the speaker runs a little behind the game.
    if (IsPlaying()) Service<Speaker>().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && Service<Time>().now + kTimeTolerance < endsAt_; }

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (IsPlaying()) Service<Speaker>().SetVolume(voice_, volume);
}

void AudioSource::OnEnabled() {
    if (playOnWake) Play();
}

void ReadField(const FieldSource& source, ClipPtr& clip) {
    clip = Service<Audio>().Clip(source.json.String());
    if (!clip) throw Fault("There is no sound ", source.json.String());
}

}  // namespace hall
