#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/speaker.h"

namespace hall {

/// Plays nothing, and notes what would have been heard.
class SilentSpeaker final : public Speaker {
public:
    void Start(int voice, const ClipPtr& clip, float volume, bool loop) override;
    void SetVolume(int /*voice*/, float /*volume*/) override {}
    void Stop(int voice) override { loops_.erase(voice); }
    void SetMasterVolume(float /*volume*/) override {}

    /// The clips that loop at this moment, oldest first, whose path begins with `folder`.
    std::vector<std::string> Looping(std::string_view folder = "") const;

    /// The path of every clip started, in order. A test may clear it.
    std::vector<std::string> played;

private:
    std::map<int, std::string> loops_;
};

}  // namespace hall
