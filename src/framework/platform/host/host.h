#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace hall {

using HostArguments = std::vector<std::variant<int32_t, int64_t, std::string>>;

/// An object of the host library. This base stands for one that is not there: it answers every call with nothing.
class HostObject {
public:
    virtual ~HostObject() = default;

    /// The method's text result, or empty when it has none. Throws a `Fault` when the host lacks the method.
    virtual std::string Call(const std::string& /*method*/, const HostArguments& /*arguments*/ = {}) { return {}; }
    virtual std::string Describe() const { return "no host object"; }
};

using HostObjectPtr = std::shared_ptr<HostObject>;

/// The library of the application that the game runs in, reached by class and method name. This base is the desktop:
/// it is off Android, and has nothing to call.
class Host : public Tracked {
public:
    virtual bool IsAndroid() const { return false; }

    /// The object in a static field of a class. Never null; throws a `Fault` when an Android host lacks the class.
    virtual HostObjectPtr StaticField(const std::string& className, const std::string& field);

    /// How the host answers: at the start of the next frame the scene object of that name gets the message.
    void SendToObject(const std::string& objectName, const std::string& message, const std::string& argument);
};

}  // namespace hall
