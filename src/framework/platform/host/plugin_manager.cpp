/*
 * Asks the host for the storage permission and hands the answer to the action that the caller has
 * set. The answer arrives later as a message to this object by name, through the handlers
 * registered in Describe.
 */
#include "framework/platform/host/plugin_manager.h"

#include "engine/system/device.h"
#include "framework/platform/host/android_helper.h"

namespace hall {
namespace {

constexpr int32_t kRequestCode = 100;
constexpr int64_t kStoragePermission = int64_t{1} << 23;

}  // namespace

void PluginManager::Describe(Schema<PluginManager>& schema) {
    schema.Handler("onPermissionGranted", &PluginManager::onPermissionGranted)
        .Handler("onPermissionDenied", &PluginManager::onPermissionDenied);
}

void PluginManager::RequestPermission() { permissiom().requestRuntimePermissions(kRequestCode, kStoragePermission); }

// The first use creates the script and registers this object's name with it. A later change of
// name is not passed on.
RuntimePermissionScript& PluginManager::permissiom() {
    if (!m_permissiom) m_permissiom.emplace().setReceiverObjectName(Self().name);
    return *m_permissiom;
}

void PluginManager::QuitGame() { AndroidHelper::getObj()->Call("quitGame"); }

bool PluginManager::netAvailable() { return NetworkReachability() != Reachability::None; }

bool PluginManager::isWifi() { return NetworkReachability() == Reachability::LocalNetwork; }

void PluginManager::onPermissionGranted(const std::string& /*requestCode*/) { Answer(true); }

void PluginManager::onPermissionDenied(const std::string& /*requestCode*/) { Answer(false); }

// Calling a copy keeps the running action intact while it replaces the field.
void PluginManager::Answer(bool granted) const {
    const Action<bool> action = OnPermissionAction;  // It may well set the next one.
    action(granted);
}

}  // namespace hall
