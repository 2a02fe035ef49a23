#pragma once

#include <future>
#include <memory>
#include <string>

namespace hall {

class SettingsStore;

/// Opens the settings store in this folder on another thread, since reading and checking the file takes a while that
/// the window can spend opening. An empty `dataFolder` means the user's own.
std::future<std::unique_ptr<SettingsStore>> OpenSettingsStore(std::string dataFolder);

/// Gives the current run the real machine's clock, device, speaker and this settings store. Call it once the window
/// is open.
void ProvideRealSystem(std::unique_ptr<SettingsStore> settings);

}  // namespace hall
