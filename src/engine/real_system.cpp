/*
 * Starts loading the settings on another thread, then hands the finished store to the current run
 * together with the clock, the SDL device and the SDL speaker.
 */
#include "engine/real_system.h"

#include "engine/audio/sdl_speaker.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/system/clock.h"
#include "engine/system/sdl_device.h"
#include "engine/system/settings_store.h"

namespace hall {

std::future<std::unique_ptr<SettingsStore>> OpenSettingsStore(std::string dataFolder) {
    std::string folder = dataFolder.empty() ? UserDataFolder() : std::move(dataFolder);
    if (folder.empty()) LogWarning("There is no data folder to write to: progress lasts for this run only");
    // With `async` the work starts now instead of at `get()`, which also rethrows whatever the
    // constructor threw. Dropping the future waits for the thread to end.
    return std::async(std::launch::async,
                      [folder = std::move(folder)] { return std::make_unique<SettingsStore>(folder); });
}

void ProvideRealSystem(std::unique_ptr<SettingsStore> settings) {
    Services& services = Services::Current();
    services.Provide<SettingsStore>(std::move(settings));
    services.Provide<Clock>(std::make_unique<LocalClock>());
    services.Provide<Device>(MakeSdlDevice());
    services.Provide<Speaker>(MakeSdlSpeaker());
}

}  // namespace hall
