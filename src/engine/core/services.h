#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hall {

/// The single instances of one run, by type. They are made on first use and end with the run, the youngest first.
/// One set exists at a time.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    static Services& Current();

    /// Installs a back end, or a service that needs arguments: Provide<Clock>(std::make_unique<FixedClock>()).
    template <class T, class Made>
    Made& Provide(std::unique_ptr<Made> service) {
        Made& made = *service;
        Keep(SlotOf<T>(), std::shared_ptr<T>(std::move(service)));
        return made;
    }

    /// The service if it exists already, else null.
    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

private:
    struct Entry {
        size_t slot;
        std::shared_ptr<void> service;
    };

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Keep(size_t slot, std::shared_ptr<void> service);

    std::vector<void*> bySlot_;
    std::vector<Entry> byAge_;
};

/// The current run's one `T`.
template <class T>
T& Service() {
    return Services::Current().Get<T>();
}

}  // namespace hall
