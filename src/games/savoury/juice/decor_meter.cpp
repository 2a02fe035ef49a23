/*
 * Sweeps a pointer across a randomly placed zone and tells whether it was stopped inside.
 */
#include "games/savoury/juice/decor_meter.h"

#include "engine/core/random.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr float kSweepEndX = 250;
// The fill's place runs from 0 to 110, so the zone lies between 30 to 100 and 140 to 210, short of
// the sweep's end at 250.
constexpr float kFarthestZoneX = 110;
/// The zone's edges, from its own place. Neither belongs to it.
constexpr float kZoneLeft = 30;
constexpr float kZoneRight = 100;

}  // namespace

void DecorMeter::Begin() {
    RectOf(Child("fill")).SetAnchoredX(RandomFloat(0, kFarthestZoneX));
    Self().Show();
    Sounds().PlaySound("arrow");
    tween::AnchoredX(Child("point"), kSweepEndX, kSweepSeconds).Eased(Ease::Linear).Yoyo();
}

bool DecorMeter::IsInZone() const {
    const float pointer = RectOf(Child("point")).AnchoredPosition().x;
    const float zone = RectOf(Child("fill")).AnchoredPosition().x;
    return pointer > zone + kZoneLeft && pointer < zone + kZoneRight;
}

bool DecorMeter::Stop() {
    // Freezes the pointer first, so that IsInZone reads where it stopped.
    tween::Kill(Child("point"));
    Self().Hide();
    return IsInZone();
}

}  // namespace hall
