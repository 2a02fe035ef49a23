/*
 * Finds where a sauce lands below a tool and which scoring zone that is. Only the sideways
 * distance from the centre line at x = 0 counts, and its sign decides the mirroring.
 */
#include "games/frame/aim.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/physics/queries.h"

namespace hall {

std::optional<Aim> Aim::Of(const Object& tool, std::string_view food) {
    const std::optional<RayHit> hit = physics::FirstHit(tool.Position(), physics::kDown, {food});
    if (!hit) return std::nullopt;
    return Aim{hit->point.x};
}

const AimZone* Aim::ZoneAmong(std::span<const AimZone> zones) const {
    // The zones must be sorted by reach, as the first match wins. With reaches 0.5 and 1, an x of
    // -0.7 gets the second zone and an x of 1 gets none. The result points into the caller's
    // zones.
    const auto zone = std::ranges::find_if(zones, [this](const AimZone& each) { return std::abs(x) < each.reach; });
    return zone == zones.end() ? nullptr : &*zone;
}

void Aim::Lean(Object& landed) const {
    if (x > 0) landed.SetLocalScale(landed.LocalScale() * Vec2{-1, 1});
}

void OpenNozzle(Object& stream, int sauce) {
    stream.Show();
    stream.Get<Animator>().CrossFade(Text(sauce), kAtOnce);
}

}  // namespace hall
