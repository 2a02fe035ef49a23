/*
 * Builds the store and publisher addresses from the build settings and passes them through
 * `OpenPage`, which ignores a missing one.
 */
#include "screens/shared/open_web_page.h"

#include "engine/system/device.h"
#include "framework/build_settings.h"

namespace hall {

OpenWebPage& OpenWebPage::instance() { return Service<OpenWebPage>(); }

void OpenWebPage::OpenPage(const std::optional<std::string>& url) const {
    if (url) OpenLink(*url);
}

void OpenWebPage::OpenEvaluationAppstore() const {
    const BuildSettings& settings = BuildSettings::Instance();
    // The path brings its own leading slash, so `appStore` is expected without one at its end.
    OpenPage(settings.appStore + "/store/apps/details?id=" + settings.appID);
}

void OpenWebPage::OpenPrivacyPolicy() const { OpenPage(BuildSettings::Instance().publisherSite + "/privacy-policy/"); }

void OpenWebPage::OpenServiceTerms() const { OpenPage(BuildSettings::Instance().publisherSite + "/service-terms/"); }

}  // namespace hall
