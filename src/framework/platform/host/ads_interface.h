/*
 * Fetches advert identifiers from the Android host and gives empty strings on other platforms.
 * Callers use `AdsInterface`, whose getters hand `Ask` a pointer to the matching
 * `AdsInterfaceAdapter` getter; `Ask` tests the platform and only then calls the host. Nothing is
 * cached here, so each call on Android asks again.
 */
#pragma once

#include <string>

#include "framework/platform/host/android_helper.h"
#include "framework/singleton.h"

namespace hall {

/// Asks the host for its advert identifiers, by the host's names for them.
class AdsInterfaceAdapter : public Singleton<AdsInterfaceAdapter> {
public:
    // The compiler cannot check these strings against the host. Their spelling counts, including
    // "Id" in the Google names, "ID" in the others and "Vedio".
    std::string GetGoogleAppId() { return _androidJavaObj.Call("GetGoogleAppId"); }
    std::string GetGoogleBannerId() { return _androidJavaObj.Call("GetGoogleBannerId"); }
    std::string GetGoogleInterstitialId() { return _androidJavaObj.Call("GetGoogleInterstitialId"); }
    std::string GetGoogleRewardId() { return _androidJavaObj.Call("GetGoogleRewardId"); }
    std::string GetCSJBannerID() { return _androidJavaObj.Call("GetCSJBannerID"); }
    std::string GetCSJInterstitialID() { return _androidJavaObj.Call("GetCSJInterstitialID"); }
    std::string GetCSJRewardID() { return _androidJavaObj.Call("GetCSJRewardID"); }
    std::string GetCSJFullVedioID() { return _androidJavaObj.Call("GetCSJFullVedioID"); }
    std::string GetCSJSplashID() { return _androidJavaObj.Call("GetCSJSplashID"); }

private:
    // Bound when the adapter is constructed and never rebound, so the host object must outlive it.
    HostObject& _androidJavaObj = AndroidHelper::getInternalAndroidObject();
};

/// The advert identifiers. Off Android they are all empty.
class AdsInterface : public Singleton<AdsInterface> {
public:
    // The getters share one signature, so a wrong pairing would still compile.
    std::string GetGoogleAppID() { return Ask(&AdsInterfaceAdapter::GetGoogleAppId); }
    std::string GetGoogleBannerID() { return Ask(&AdsInterfaceAdapter::GetGoogleBannerId); }
    std::string GetGoogleInterstitialID() { return Ask(&AdsInterfaceAdapter::GetGoogleInterstitialId); }
    std::string GetGoogleRewardID() { return Ask(&AdsInterfaceAdapter::GetGoogleRewardId); }
    std::string GetCSJBannerID() { return Ask(&AdsInterfaceAdapter::GetCSJBannerID); }
    std::string GetCSJInterstitialID() { return Ask(&AdsInterfaceAdapter::GetCSJInterstitialID); }
    std::string GetCSJRewardID() { return Ask(&AdsInterfaceAdapter::GetCSJRewardID); }
    std::string GetCSJFullVedioID() { return Ask(&AdsInterfaceAdapter::GetCSJFullVedioID); }
    std::string GetCSJSplashID() { return Ask(&AdsInterfaceAdapter::GetCSJSplashID); }

private:
    static std::string Ask(std::string (AdsInterfaceAdapter::*getter)()) {
        // Only the chosen branch is evaluated, so off Android this never reaches for the adapter
        // or its host object.
        return Service<Host>().IsAndroid() ? (AdsInterfaceAdapter::Instance().*getter)() : std::string();
    }
};

}  // namespace hall
