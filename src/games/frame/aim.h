#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/object.h"
#include "games/frame/score.h"

// Squirting a sauce onto food that stands on the screen's centre line: the ice cream's topping and the burger's sauce.

namespace hall {

/// From the nozzle's opening to the sauce's landing.
constexpr float kSquirtSeconds = 0.5F;

/// A band on both sides of the centre line.
struct AimZone {
    /// It ends just short of this distance.
    float reach = 0;
    /// The ending of the name of the landed sauce's picture.
    std::string_view picture;
    /// What the ordered sauce earns here.
    Score score;
};

/// Where a tool was let go over the food.
struct Aim {
    /// None when no collider named `food` is straight below the tool.
    static std::optional<Aim> Of(const Object& tool, std::string_view food);

    /// The first of the zones, narrowest first, that holds it. Null beyond the last.
    const AimZone* ZoneAmong(std::span<const AimZone> zones) const;
    /// Landed sauce is drawn leaning left. This mirrors it after an aim to the right.
    void Lean(Object& landed) const;

    float x = 0;
};

/// Shows the stream under a nozzle. Its animator has a state for each sauce, named by the sauce's number.
void OpenNozzle(Object& stream, int sauce);

}  // namespace hall
