#pragma once

#include <cstdint>

#include "engine/core/services.h"

namespace hall {

/// A source of chance that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    /// From `min` to `max`, both included.
    int Int(int min, int max) { return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min + 1)); }
    float Float(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40) / 0xFFFFFF; }
    bool Chance(float probability) { return Float(0, 1) < probability; }
    /// Any element of a list that is not empty.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Int(0, static_cast<int>(items.size()) - 1)];
    }

private:
    // SplitMix64.
    uint64_t Next() {
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

/// From the run's own source; both ends included.
inline int RandomInt(int min, int max) { return Service<Random>().Int(min, max); }
inline float RandomFloat(float min, float max) { return Service<Random>().Float(min, max); }
template <class Items>
const auto& RandomPick(const Items& items) {
    return Service<Random>().Pick(items);
}

}  // namespace hall
