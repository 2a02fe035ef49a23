/*
 * Records the name of each started clip, and keeps the looping ones by voice until they are
 * stopped.
 */
#include "engine/audio/silent_speaker.h"

namespace hall {

void SilentSpeaker::Start(int voice, const ClipPtr& clip, float /*volume*/, bool loop) {
    played.push_back(clip->name);
    if (loop) loops_[voice] = clip->name;
}

std::vector<std::string> SilentSpeaker::Looping(std::string_view folder) const {
    std::vector<std::string> names;
    // The map runs by voice number, so rising numbers give oldest first.
    for (const auto& [voice, name] : loops_) {
        if (name.starts_with(folder)) names.push_back(name);
    }
    return names;
}

}  // namespace hall
