#pragma once

#include "pack/files.h"
#include "pack/sound_wave.h"

// The outside programs and the synthesizer that sound is made with.
// Each function throws `ContentError` when its program is missing or complains.
namespace hall::pack {

/// The MIDI file of an ABC score. A warning, such as a bar of the wrong length, counts as an error.
std::string ScoreToMidi(const Path& score);

/// A MIDI file played in stereo on the General MIDI instruments, until the last note has rung out.
Wave PlayMidi(std::string_view midi);

void WriteOgg(const Wave& wave, const Path& file);
Wave ReadOgg(const Path& file, int channels);

}  // namespace hall::pack
