#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/platform/host/host.h"

namespace hall {

/// A host that says it is Android, notes every call, and answers as the test tells it.
class FakeHost final : public Host {
public:
    /// Takes the place of the run's host. Call it before anything has asked the host.
    static FakeHost& Install();

    bool IsAndroid() const override { return true; }
    HostObjectPtr StaticField(const std::string& className, const std::string& field) override;

    /// Answers the last permission request, in the next frame.
    void AnswerPermission(bool granted);

    /// What a method returns, by its name. Any other returns nothing.
    std::map<std::string, std::string> results;
    /// Such as "PermissionHelper.requestRuntimePermissionsForApp(100, 8388608L)".
    std::vector<std::string> calls;

private:
    class Remote;

    std::string receiver_;
};

}  // namespace hall
