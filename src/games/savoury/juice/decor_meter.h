#pragma once

#include "engine/scene/object.h"

namespace hall {

/// Says when to drop the juice's decoration: the child "point" sweeps to and fro over the zone "fill".
class DecorMeter : public Component {
public:
    /// For each way. The decoration swings in step with the pointer.
    static constexpr float kSweepSeconds = 2;

    /// Shows the meter, with its zone in a new place.
    void Begin();
    bool IsInZone() const;
    /// Hides the meter, and says whether the pointer stood in the zone.
    bool Stop();
};

}  // namespace hall
