#pragma once

#include "engine/scene/scene.h"

namespace hall {

/// The base of a service that is a component placed in the first scene.
template <class T>
class ComponentSingleton : public Component {
public:
    /// The one in the scene, which from then on outlives scene loads. None when there is none: nothing is created.
    static Ref<T> Instance() {
        Ref<T>& instance = Service<Found>().instance;
        if (!instance) {
            instance = Service<Scene>().template Find<T>();
            if (instance) instance->Self().KeepAcrossScenes();
        }
        return instance;
    }

    /// Destroys the object of the instance found last.
    void Destroy() {
        if (const Ref<T> instance = Service<Found>().instance) instance->Self().Destroy();
    }

protected:
    void OnDestroyed() override { Service<Found>().instance = nullptr; }

private:
    struct Found {
        Ref<T> instance;
    };
};

}  // namespace hall
