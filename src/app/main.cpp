/*
 * Starts the game and hands control to the window loop, whose result becomes the exit status.
 * Options are read first, then the data folder is claimed, and only then are the run, its services
 * and the window set up. The first scene is loaded last, because it relies on everything provided
 * before it.
 */
#include <chrono>
#include <cstdlib>

#include "app/components.h"
#include "app/options.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/real_system.h"
#include "engine/render/window.h"
#include "engine/run.h"
#include "engine/system/folder_lock.h"
#include "engine/system/sdl_device.h"
#include "engine/system/settings_store.h"
#include "engine/window_loop.h"
#include "framework/build_settings.h"
#include "framework/resources/resources_manager.h"

int main(int argc, char** argv) {
    using namespace hall;
    Window::BeforeAnyThread();

    Options options;
    // Tests whether there is a status, not its value, so a status of 0 after printing the help
    // also ends the program here.
    if (const auto status = ParseOptions(argc, argv, options)) return *status;
    SetVerboseLog(options.verbose);
    const std::string dataFolder = options.dataFolder.empty() ? UserDataFolder() : options.dataFolder;
    const FolderLock lock(dataFolder);  // Held until the last of the progress is written, as the run ends.
    if (lock.HeldElsewhere()) {
        LogError("Taste Hall is already running on ", dataFolder, ": this copy closes and leaves that one alone");
        return EXIT_FAILURE;
    }

    Run run(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    if (const Resources& resources = Service<Resources>(); !resources.IsPresent()) {
        LogError("The game's data is missing from ", resources.PackagedFolder(), ": ./run packs it");
        return EXIT_FAILURE;
    }
    auto settings = OpenSettingsStore(dataFolder);
    auto opened = Window::Open("Taste Hall", options.width, options.height);
    if (!opened) return EXIT_FAILURE;
    Window& window = Services::Current().Provide<Window>(std::move(opened));
    ProvideRealSystem(settings.get());
    ProvideOfflineAdverts(options.adverts);
    // An address given as empty still counts as given and replaces the build's.
    if (options.moreGamesServer) BuildSettings::Instance().moreGamesServer = *options.moreGamesServer;
    // Must come before the scene is loaded, since its template can only use components that are
    // known by then.
    AddAllComponents();
    Service<Scene>().Load(kFirstScene);
    return PlayInWindow(run, window);
}
