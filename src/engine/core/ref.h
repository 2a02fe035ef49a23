#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace hall {

/// A place in the table of living things, and which of its tenants is meant. The default names nothing.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    auto operator<=>(const Handle&) const = default;
};

/// Anything that a `Ref` can point to, and that can own a subscription, a tween or a timer. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle Id() const { return handle_; }
    bool IsAlive() const { return Resolve(handle_) == this; }

    /// What the handle names, or null when that is gone.
    static Tracked* Resolve(Handle handle);

protected:
    /// From now on every `Ref` to this reads as none, although the memory may stay for a while.
    void Retire();

private:
    Handle handle_;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

/// A checked pointer: it reads as none once its target is gone. Following it then throws a `Fault`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->Id() : Handle{}) {}
    Ref(T& target) : handle_(target.Id()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : handle_(other.Id()) {}

    T* Get() const { return static_cast<T*>(Tracked::Resolve(handle_)); }
    Handle Id() const { return handle_; }
    explicit operator bool() const { return Tracked::Resolve(handle_) != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowDeadRef(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Handle handle_;
};

}  // namespace hall
