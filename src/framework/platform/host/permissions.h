#pragma once

#include <cstdint>
#include <string>

#include "engine/core/services.h"

namespace hall {

/// The two methods of the host's permission helper.
class PermissionAdapter {
public:
    static PermissionAdapter& getInstance() { return Service<PermissionAdapter>(); }

    void setReceiverObjectName(const std::string& name);
    void requestRuntimePermissions(int32_t requestCode, int64_t permission);
};

/// Asks for permissions for one scene object, which gets the answers as messages. Off Android it sends nothing.
class RuntimePermissionScript {
public:
    static RuntimePermissionScript& getInstance() { return Service<RuntimePermissionScript>(); }

    void setReceiverObjectName(const std::string& name);
    void requestRuntimePermissions(int32_t requestCode, int64_t permission);

    std::string receiverName;
};

}  // namespace hall
