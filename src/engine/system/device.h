#pragma once

#include <string>
#include <vector>

namespace hall {

enum class Reachability { None, Carrier, LocalNetwork };

/// What the machine does for the game besides picture and sound.
class Device {
public:
    virtual ~Device() = default;

    /// "English", "German", "ChineseSimplified"...; "Unknown" for a language that the engine has no name for.
    virtual std::string Language() const = 0;
    virtual Reachability Network() const = 0;
    /// Hands an address to the browser or the app store, without a shell and without waiting.
    virtual void OpenLink(const std::string& url) = 0;
    /// One short buzz, where there is something to buzz.
    virtual void Vibrate() = 0;
};

/// A device that only takes notes.
class RecordingDevice final : public Device {
public:
    std::string Language() const override { return language; }
    Reachability Network() const override { return network; }
    void OpenLink(const std::string& url) override { links.push_back(url); }
    void Vibrate() override { ++vibrations; }

    std::string language = "English";
    Reachability network = Reachability::None;
    std::vector<std::string> links;
    int vibrations = 0;
};

/// These go to the run's device.
std::string SystemLanguage();
Reachability NetworkReachability();
void Vibrate();
/// Opens a web or app store address. Anything else is refused with a warning.
void OpenLink(const std::string& url);

}  // namespace hall
