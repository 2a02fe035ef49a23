#include "engine/real_system.h"

#include "engine/audio/sdl_speaker.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/system/clock.h"
#include "engine/system/sdl_device.h"
#include "engine/system/settings_store.h"

namespace hall {

void ProvideRealSystem(const std::string& dataFolder) {
    const std::string folder = dataFolder.empty() ? UserDataFolder() : dataFolder;
    if (folder.empty()) LogWarning("There is no data folder to write to: progress lasts for this run only");

    Services& services = Services::Current();
    services.Provide<SettingsStore>(std::make_unique<SettingsStore>(folder));
    services.Provide<Clock>(std::make_unique<LocalClock>());
    services.Provide<Device>(MakeSdlDevice());
    services.Provide<Speaker>(MakeSdlSpeaker());
}

}  // namespace hall
