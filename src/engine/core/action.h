#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace hall {

/// Something to call later, bound to an owner. Once the owner is gone the action is empty and calling it does nothing.
/// Actions made from the same object and method are equal; one made from a lambda equals only its own copies.
template <class... Args>
class Action {
public:
    Action() = default;

    /// The method takes all the arguments, or none.
    template <std::derived_from<Tracked> T, class Method>
    requires std::is_member_function_pointer_v<Method> Action(T* owner, Method method)
        : owner_(owner), call_([owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                  (owner->*method)(args...);
              } else {
                  (owner->*method)();
              }
          }) {
        static_assert(sizeof method <= sizeof identity_);
        std::memcpy(identity_.data(), &method, sizeof method);
    }

    Action(Tracked* owner, std::function<void(Args...)> call) : owner_(owner), call_(std::move(call)) {
        static uint64_t made = 0;
        identity_ = {0, ++made};
    }

    explicit operator bool() const { return owner_ && call_; }
    Tracked* Owner() const { return owner_.Get(); }

    void operator()(Args... args) const {
        if (*this) call_(args...);
    }

    bool operator==(const Action& other) const {
        return owner_.Id() == other.owner_.Id() && identity_ == other.identity_;
    }

private:
    Ref<Tracked> owner_;
    std::function<void(Args...)> call_;
    std::array<uint64_t, 2> identity_{};
};

}  // namespace hall
