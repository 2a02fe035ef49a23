/*
 * Answers the game's questions about the machine through SDL and the system's list of network
 * interfaces, and finds the folder for the user's files. The vibration motor is looked for at the
 * first buzz, then kept open until the device object goes.
 */
#include "engine/system/sdl_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/system/language_names.h"

namespace hall {
namespace {

constexpr float kBuzzStrength = 0.5F;
constexpr Uint32 kBuzzMs = 120;

class SdlDevice final : public Device {
public:
    ~SdlDevice() override {
        // The motor belongs to the haptic subsystem, so it is closed before that shuts down.
        if (motor_) SDL_HapticClose(motor_);
        if (hapticsStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    std::string Language() const override {
        SDL_Locale* locales = SDL_GetPreferredLocales();
        std::string name = "Unknown";
        // The list is in order of preference and ends with an entry that has no language, so only
        // the first one is read.
        if (locales && locales->language) {
            name = LanguageNameOf(locales->language, locales->country ? locales->country : "");
        }
        SDL_free(locales);
        return name;
    }

    Reachability Network() const override {
        ifaddrs* links = nullptr;
        if (getifaddrs(&links) != 0) return Reachability::None;
        Reachability best = Reachability::None;
        // A local network ends the search, so a later link can't lower the answer: a
        // point-to-point link followed by Ethernet gives `LocalNetwork`, and so does the reverse
        // order.
        for (const ifaddrs* link = links; link && best != Reachability::LocalNetwork; link = link->ifa_next) {
            if ((link->ifa_flags & IFF_RUNNING) == 0 || (link->ifa_flags & IFF_LOOPBACK) != 0) continue;
            best = (link->ifa_flags & IFF_POINTOPOINT) != 0 ? Reachability::Carrier : Reachability::LocalNetwork;
        }
        freeifaddrs(links);
        return best;
    }

    void OpenLink(const std::string& url) override {
        // SDL waits for the desktop's opener, which may take a while to find a browser.
        std::thread([url] { SDL_OpenURL(url.c_str()); }).detach();
    }

    void Vibrate() override {
        if (!searched_) FindMotor();
        if (motor_) SDL_HapticRumblePlay(motor_, kBuzzStrength, kBuzzMs);
    }

private:
    void FindMotor() {
        // Set before the attempt, so that a machine without a motor is searched, and logged, only
        // once.
        searched_ = true;
        hapticsStarted_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (hapticsStarted_ && SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
        if (!motor_ || SDL_HapticRumbleInit(motor_) != 0) LogDebug("This device can't vibrate");
    }

    bool searched_ = false;
    bool hapticsStarted_ = false;
    SDL_Haptic* motor_ = nullptr;
};

}  // namespace

std::unique_ptr<Device> MakeSdlDevice() { return std::make_unique<SdlDevice>(); }

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", "tastehall");
    std::string folder = path ? path : "";
    SDL_free(path);
    // SDL ends the path with a separator, while callers add their own before a file name.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace hall
