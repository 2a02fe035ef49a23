/*
 * Gives the desktop's empty answer to a field lookup, and posts messages for scene objects to the
 * inbox.
 */
#include "framework/platform/host/host.h"

#include "engine/scene/scene.h"
#include "engine/system/inbox.h"

namespace hall {

HostObjectPtr Host::StaticField(const std::string& /*className*/, const std::string& /*field*/) {
    return std::make_shared<HostObject>();
}

// The receiver is looked up on delivery, so a message whose name matches no object by then is
// dropped.
void Host::SendToObject(const std::string& objectName, const std::string& message, const std::string& argument) {
    const auto deliver = [objectName, message, argument] {
        if (Object* receiver = Service<Scene>().FindObject(objectName)) receiver->Send(message, argument);
    };
    Service<Inbox>().Post({this, deliver});
}

}  // namespace hall
