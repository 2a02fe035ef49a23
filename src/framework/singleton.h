#pragma once

#include "engine/core/services.h"

namespace hall {

/// The base of a plain service. Its one instance is made on first use and lasts for the run.
template <class T>
class Singleton {
public:
    static T& Instance() { return Service<T>(); }
};

}  // namespace hall
