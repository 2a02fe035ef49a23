/*
 * Passes permission requests to the host's permission helper in two layers. The script checks for
 * Android first, then calls the adapter, which makes the host call without a check of its own.
 */
#include "framework/platform/host/permissions.h"

#include "engine/core/log.h"
#include "framework/platform/host/android_helper.h"

namespace hall {

void PermissionAdapter::setReceiverObjectName(const std::string& name) {
    AndroidHelper::getPermissionManagerAndroidObject().Call("setReceiverObjectName", {name});
}

void PermissionAdapter::requestRuntimePermissions(int32_t requestCode, int64_t permission) {
    LogDebug("AndroidHelper.getPermissionManagerAndroidObject");
    AndroidHelper::getPermissionManagerAndroidObject().Call("requestRuntimePermissionsForApp",
                                                            {requestCode, permission});
}

// The name is kept on every platform, but passed on only under Android. Answers come back by
// object name, so set it before the first request.
void RuntimePermissionScript::setReceiverObjectName(const std::string& name) {
    receiverName = name;
    if (Service<Host>().IsAndroid()) PermissionAdapter::getInstance().setReceiverObjectName(name);
}

void RuntimePermissionScript::requestRuntimePermissions(int32_t requestCode, int64_t permission) {
    if (Service<Host>().IsAndroid()) {
        PermissionAdapter::getInstance().requestRuntimePermissions(requestCode, permission);
    }
}

}  // namespace hall
