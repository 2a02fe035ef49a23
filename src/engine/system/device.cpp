#include "engine/system/device.h"

#include "engine/core/log.h"
#include "engine/core/services.h"

namespace hall {

std::string SystemLanguage() { return Service<Device>().Language(); }

Reachability NetworkReachability() { return Service<Device>().Network(); }

void Vibrate() { Service<Device>().Vibrate(); }

void OpenLink(const std::string& url) {
    // The desktop's opener would just as gladly run a local file.
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://")) {
        Service<Device>().OpenLink(url);
    } else {
        LogWarning("Not a link that the game opens: ", url);
    }
}

}  // namespace hall
