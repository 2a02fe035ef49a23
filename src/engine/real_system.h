#pragma once

#include <string>

namespace hall {

/// Gives the current run the real machine's clock, device, speaker and settings store. Call it once the window is
/// open. An empty `dataFolder` means the user's own.
void ProvideRealSystem(const std::string& dataFolder);

}  // namespace hall
