/*
 * Loads clips by path, keeps each result for later requests, and passes the overall volume on to
 * the speaker.
 */
#include "engine/audio/audio.h"

#include "engine/assets/resources.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace hall {

ClipPtr Audio::Clip(const std::string& path) {
    // A path that fails stays in the map as null, so it is neither read nor logged again.
    const auto [entry, isNew] = clips_.try_emplace(path);
    if (!isNew) return entry->second;

    if (std::optional<std::string> bytes = Service<Resources>().Read(path)) {
        entry->second = MakeClip(path, std::move(*bytes));
        if (!entry->second) LogError(path, " is not a whole Ogg Vorbis file");
    }
    return entry->second;
}

void Audio::SetVolume(float volume) {
    volume_ = volume;
    Service<Speaker>().SetMasterVolume(volume);
}

}  // namespace hall
