#pragma once

#include "engine/audio/audio_clip.h"

namespace hall {

/// Where sound comes out. A voice is one playing of a clip, numbered by the caller. No call ever waits.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void Start(int voice, const ClipPtr& clip, float volume, bool loop) = 0;
    /// These two ignore a voice that has ended.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    /// Scales every voice, from 0 to 1.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace hall
