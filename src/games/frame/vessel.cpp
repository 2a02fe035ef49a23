/*
 * Rocks a drinking vessel in two ways and puts a straw in it. Both motions return their tween so
 * that the caller can chain the next step, as the bubble tea does to empty its cup after a wobble.
 */
#include "games/frame/vessel.h"

#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kWobbleDegrees = 15;
constexpr float kWobbleSeconds = 0.5F;
constexpr float kSwirlDegrees = 20;
constexpr float kSwirlSeconds = 0.25F;

}  // namespace

Tween Wobble(Object& vessel) { return tween::Rotate(vessel, kWobbleDegrees, kWobbleSeconds).Yoyo(4); }

Tween Swirl(Object& vessel) { return tween::Rotate(vessel, kSwirlDegrees, kSwirlSeconds).Yoyo(4); }

void PutInStraw(const Object& vessel, std::string_view family, int straw) {
    Sounds().PlayChooseSound();
    ShowEffect("Sparkleyellow");
    SetPicture(vessel.Child("straw"), family, straw);
}

}  // namespace hall
