#pragma once

#include "engine/scene/object.h"

namespace hall {

/// A service that is a component on an object of its own, named `T::kObjectName`. The object is made on first use and
/// kept across scenes; a second one destroys itself when it wakes.
template <class T>
class OnDemand : public Component {
public:
    static T& Instance() {
        T* existing = Existing();
        return existing ? *existing : Object::Create(T::kObjectName).template Add<T>();
    }

    /// Null until somebody has asked for it, and again when the run ends.
    static T* Existing() {
        const Registry* registry = Services::Current().Find<Registry>();
        return registry ? registry->one.Get() : nullptr;
    }

protected:
    /// Called on the one that stays, when it wakes.
    virtual void Open() {}

private:
    struct Registry {
        Ref<T> one;
    };

    void Wake() final {
        if (Existing()) {
            Self().Destroy();
            return;
        }
        Service<Registry>().one = static_cast<T*>(this);
        Self().name = T::kObjectName;
        Self().KeepAcrossScenes();
        Open();
    }
};

}  // namespace hall
