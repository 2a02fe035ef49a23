#pragma once

#include <optional>
#include <string>

#include "framework/on_demand.h"
#include "framework/platform/host/permissions.h"

namespace hall {

/// The scene object that talks to the host, and that the host answers to.
class PluginManager : public OnDemand<PluginManager> {
public:
    static constexpr const char* kObjectName = "[PluginManager]";
    static void Describe(Schema<PluginManager>& schema);

    /// Told whether the permission was granted. Set it before asking; it stays set afterwards.
    Action<bool> OnPermissionAction;
    /// Asks for leave to write to the picture storage. Off Android no answer ever comes.
    void RequestPermission();
    RuntimePermissionScript& permissiom();

    void QuitGame();

    static bool netAvailable();
    static bool isWifi();

private:
    void onPermissionGranted(const std::string& requestCode);
    void onPermissionDenied(const std::string& requestCode);
    void Answer(bool granted) const;

    std::optional<RuntimePermissionScript> m_permissiom;
};

}  // namespace hall
