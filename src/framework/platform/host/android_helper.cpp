/*
 * Reaches objects on the host's side by reading static fields of host classes. The manager getters
 * share one lookup, which fills a pointer in the shared helper on first use and hands out that
 * same object afterwards. The activity can be fetched anew or kept.
 */
#include "framework/platform/host/android_helper.h"

#include "engine/core/log.h"

namespace hall {
namespace {

// `kept` refers to the caller's own field, so the assignment here fills the cache. If StaticField
// throws, the field stays empty and the next call tries again.
HostObject& InstanceOf(const char* className, HostObjectPtr& kept) {
    if (!kept) {
        LogDebug("Host class: ", className);
        kept = Service<Host>().StaticField(className, "instance");
        LogDebug("Host object: ", kept->Describe());
    }
    return *kept;
}

}  // namespace

HostObject& AndroidHelper::getInternalAndroidObject() {
    return InstanceOf(_internalPkgName, getInstance()._internalJavaObj);
}

HostObject& AndroidHelper::getPermissionManagerAndroidObject() {
    LogDebug("getPermissionManagerAndroidObject");
    return InstanceOf(_permissionMangerPkgName, getInstance()._permissonManagerJavaObj);
}

HostObject& AndroidHelper::getAdsManagerAndroidObject() {
    return InstanceOf(_adsManagerPkgName, getInstance()._adsManagerJavaObj);
}

HostObject& AndroidHelper::getAnalyticsManagerAndroidObject() {
    return InstanceOf(_analyticsManagerPkgName, getInstance()._analyticsManagerJavaObj);
}

HostObject& AndroidHelper::getMoregamesManagerAndroidObject() {
    return InstanceOf(_moregameMangerPkgName, getInstance()._moregameManagerJavaObj);
}

HostObjectPtr AndroidHelper::getObj() { return Service<Host>().StaticField(kPlayerClass, kActivityField); }

HostObject& AndroidHelper::getAndroidJavaObject() {
    if (!_androidJavaObj) _androidJavaObj = getObj();
    return *_androidJavaObj;
}

}  // namespace hall
