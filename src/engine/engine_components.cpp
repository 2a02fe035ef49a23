#include "engine/engine_components.h"

#include "engine/audio/audio_source.h"

namespace hall {

void AddEngineComponents(ComponentTypes& types) { types.Add<AudioSource>(); }

}  // namespace hall
