#pragma once

#include <memory>

#include "engine/audio/speaker.h"

namespace hall {

/// The device's loudspeaker, through SDL2_mixer. The device is opened and clips are decoded on a thread of its own,
/// so neither start-up nor a frame waits for them. With no sound device it stays silent.
std::unique_ptr<Speaker> MakeSdlSpeaker();

}  // namespace hall
