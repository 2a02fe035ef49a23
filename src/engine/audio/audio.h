#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"

namespace hall {

/// The run's sound as a whole: its clips and its overall volume.
class Audio {
public:
    /// The built-in clip at a path like "Sound/Effect/button"; null when there is none. Clips are small, and kept.
    ClipPtr Clip(const std::string& path);

    /// Scales everything that is heard, from 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// A number for the speaker that no other voice of this run has.
    int NewVoice() { return ++lastVoice_; }

private:
    std::map<std::string, ClipPtr> clips_;
    float volume_ = 1;
    int lastVoice_ = 0;
};

}  // namespace hall
