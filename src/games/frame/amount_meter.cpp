/*
 * Turns the place of a swinging marker into an amount. Swing creates the motion, and Offer and
 * Stop resume and pause that same tween, so a later offer doesn't start from the beginning.
 */
#include "games/frame/amount_meter.h"

#include "engine/ui/ui_tweens.h"
#include "kit/cues.h"

namespace hall {
namespace {

constexpr float kRightFrom = 90;
constexpr float kTooMuchFrom = 135;
constexpr float kFarEnd = 230;

}  // namespace

// Each limit belongs to the zone above it: 89 is too little, 90 is right, and 135 is already too
// much.
Amount AmountMeter::AmountAt(float x) {
    if (x < kRightFrom) return Amount::TooLittle;
    return x < kTooMuchFrom ? Amount::Right : Amount::TooMuch;
}

void AmountMeter::Swing() {
    swing_ = tween::AnchoredX(Child("fill"), kFarEnd, swingSeconds).Eased(Ease::Linear).Yoyo();
}

void AmountMeter::Offer() {
    Self().Show();
    swing_.Play();
}

Amount AmountMeter::Stop() {
    swing_.Pause();
    Self().Hide();
    const Amount amount = AmountAt(RectOf(Child("fill")).AnchoredPosition().x);
    if (amount == Amount::Right) ShowEffect("boom", Child("fill").Position());
    return amount;
}

}  // namespace hall
