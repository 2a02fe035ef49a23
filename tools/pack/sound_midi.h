#pragma once

#include <string_view>

namespace hall::pack {

/// The seconds after which a MIDI file of one tempo can start again in time: its longest track, to the nearest half
/// beat. Throws std::runtime_error when the file is cut short or changes its tempo.
double LoopSeconds(std::string_view midi);

}  // namespace hall::pack
