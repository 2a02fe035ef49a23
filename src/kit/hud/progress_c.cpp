/*
 * Plays one round of the timing bar. GenerateAmount draws a mark and starts the fill, and
 * CheckGameSucceed stops that fill and compares how far it came with the same mark, so the two are
 * called in turn.
 */
#include "kit/hud/progress_c.h"

#include "engine/core/random.h"
#include "engine/ui/ui_tweens.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr float kFillLength = 408;
constexpr float kEarliestMark = 0.6F;
constexpr float kLatestMark = 0.8F;
/// A stop nearer to the mark than this part of the bar is a hit.
constexpr float kTolerance = 0.05F;
constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 0.25F;

// Four legs of a quarter second end at scale 1 after one second. The tween is returned so that the
// caller can add what follows.
Tween Pulse(Object& marker) {
    tween::Kill(marker);
    marker.SetLocalScale(1);
    return tween::Scale(marker, kPulseScale, kPulseSeconds).Yoyo(4);
}

}  // namespace

void progressC::GenerateAmount() {
    finalAmount = RandomFloat(kEarliestMark, kLatestMark);
    Object& marker = Child("fill/right");
    // A mark of 0.7 stands 285.6 along the bar.
    RectOf(marker).SetAnchoredPosition({finalAmount * kFillLength, 0});
    Pulse(marker);

    UiImage& fill = Self().Get<UiImage>("fill");
    tween::Kill(fill);
    fill.fillAmount = 0;
    // The pace must stay linear, since the times to and from the mark are worked out as plain
    // fractions of `totalTime`.
    tween::Fill(fill, 1, totalTime).Eased(Ease::Linear);
    Self().Show();
}

bool progressC::CheckGameSucceed() {
    UiImage& fill = Self().Get<UiImage>("fill");
    tween::Kill(fill);
    // A mark of 0.7 accepts stops between 0.65 and 0.75, which is 0.8 seconds of an 8 second bar.
    // A full bar is a miss, as the latest mark is 0.8.
    const bool hit = fill.fillAmount > finalAmount - kTolerance && fill.fillAmount < finalAmount + kTolerance;
    if (hit) {
        Sounds().PlaySound("putright");
        Pulse(Child("fill/right")).Then(&Self(), &Object::Hide);
    } else {
        Self().Hide();
    }
    return hit;
}

}  // namespace hall
