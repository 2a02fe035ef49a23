#pragma once

#include "engine/core/services.h"
#include "framework/platform/host/host.h"

namespace hall {

/// Finds the host library's objects, and keeps them.
class AndroidHelper {
public:
    static constexpr const char* _internalPkgName = "com.common.android.ext.InternalInterfaceManager";
    static constexpr const char* _adsManagerPkgName = "com.common.android.ad.AdHelper";
    static constexpr const char* _analyticsManagerPkgName = "com.common.android.analyticscenter.AnalyHelper";
    static constexpr const char* _permissionMangerPkgName = "com.common.android.permission.PermissionHelper";
    static constexpr const char* _moregameMangerPkgName = "com.common.android.moregame.MoreGames";
    /// The engine's own class on the host's side, and its field that holds the current activity.
    static constexpr const char* kPlayerClass = "hall.engine.Player";
    static constexpr const char* kActivityField = "activity";

    static AndroidHelper& getInstance() { return Service<AndroidHelper>(); }

    /// Knows the advert identifiers and the picture storage.
    static HostObject& getInternalAndroidObject();
    static HostObject& getPermissionManagerAndroidObject();
    static HostObject& getAdsManagerAndroidObject();
    static HostObject& getAnalyticsManagerAndroidObject();
    static HostObject& getMoregamesManagerAndroidObject();

    /// The current activity, fetched anew.
    static HostObjectPtr getObj();
    /// The activity that was current when this was first asked.
    HostObject& getAndroidJavaObject();

private:
    HostObjectPtr _internalJavaObj;
    HostObjectPtr _adsManagerJavaObj;
    HostObjectPtr _analyticsManagerJavaObj;
    HostObjectPtr _permissonManagerJavaObj;
    HostObjectPtr _moregameManagerJavaObj;
    HostObjectPtr _androidJavaObj;
};

}  // namespace hall
