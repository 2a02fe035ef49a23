#pragma once

#include <vector>

#include "engine/core/action.h"

namespace hall {

/// A list of handlers. A subscription ends with its owner, so nobody has to remember to remove it.
template <class... Args>
class Event {
public:
    void Add(Action<Args...> handler) {
        std::erase_if(handlers_, [](const auto& other) { return !other; });
        handlers_.push_back(std::move(handler));
    }
    /// Add(this, &UI_cupcake::BeginGame), or an owner and a lambda.
    template <class Owner, class Call>
    void Add(Owner* owner, Call call) {
        Add(Action<Args...>(owner, std::move(call)));
    }

    void Remove(const Action<Args...>& handler) { std::erase(handlers_, handler); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Action<Args...>(owner, method));
    }

    void Clear() { handlers_.clear(); }

    /// Calls the handlers that are there now, in the order they came. They may add and remove others meanwhile.
    void operator()(Args... args) const {
        const std::vector<Action<Args...>> snapshot = handlers_;
        for (const auto& handler : snapshot) handler(args...);
    }

private:
    std::vector<Action<Args...>> handlers_;
};

}  // namespace hall
