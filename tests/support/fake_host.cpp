#include "support/fake_host.h"

#include "engine/core/services.h"
#include "engine/core/text.h"

namespace hall {

class FakeHost::Remote final : public HostObject {
public:
    Remote(FakeHost& host, const std::string& className) : host_(host), name_(Split(className, '.').back()) {}

    std::string Call(const std::string& method, const HostArguments& arguments) override {
        std::string list;
        for (const auto& argument : arguments) {
            if (!list.empty()) list += ", ";
            list += std::visit([](const auto& value) { return Text(value); }, argument);
            if (std::holds_alternative<int64_t>(argument)) list += 'L';
        }
        if (method == "setReceiverObjectName") host_.receiver_ = list;
        host_.calls.push_back(Text(name_, '.', method, '(', list, ')'));
        return host_.results[method];
    }

    std::string Describe() const override { return name_; }

private:
    FakeHost& host_;
    std::string name_;
};

FakeHost& FakeHost::Install() { return Services::Current().Provide<Host>(std::make_unique<FakeHost>()); }

HostObjectPtr FakeHost::StaticField(const std::string& className, const std::string& /*field*/) {
    return std::make_shared<Remote>(*this, className);
}

void FakeHost::AnswerPermission(bool granted) {
    SendToObject(receiver_, granted ? "onPermissionGranted" : "onPermissionDenied", "100");
}

}  // namespace hall
