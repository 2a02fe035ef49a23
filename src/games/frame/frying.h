#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "framework/sound/looping_sound.h"

namespace hall {

class progressC;

/// Food on the heat: it sizzles, and darkens at the pace of the timing bar. A member of the world controller.
class Frying {
public:
    /// An overlay of the food, and the opacity to which it fades.
    struct Shade {
        const Object& overlay;
        float opacity = 1;
    };

    Frying(Component* owner, std::string sound) : owner_(owner), sizzle_(owner, std::move(sound)) {}

    /// Comes to one shade at the mark of the bar, which has just been started, and to the other at its end.
    void Start(const progressC& bar, Shade done, Shade overdone);
    /// The same for meat, which has only the one overlay.
    void Start(const progressC& bar, const Object& crust) { Start(bar, {crust, kWellFried}, {crust, kOverfried}); }
    /// The food stays as dark as it has got.
    void Stop();

private:
    static constexpr float kWellFried = 0.3F;
    static constexpr float kOverfried = 0.6F;

    Component* owner_;
    LoopingSound sizzle_;
    Tween browning_;
};

}  // namespace hall
