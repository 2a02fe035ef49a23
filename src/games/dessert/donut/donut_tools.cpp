#include "games/dessert/donut/donut_tools.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/utilities/transform_extension.h"
#include "games/dessert/donut/donut_pieces.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"

namespace hall {
namespace {

constexpr float kPuddleInterval = 0.5F;
constexpr float kJugSeconds = 12;
constexpr float kWideRing = 0.4F;
constexpr float kNarrowRing = 0.1F;
constexpr float kRingSeconds = 1;

constexpr float kBagSeconds = 12;
constexpr float kDotSpacing = 0.012F;

constexpr float kLowestShakerY = -2.5F;
constexpr float kHighestShakerY = 3.2F;
constexpr float kCandyFlightSeconds = 0.6F;

}  // namespace

// The glaze jug.

void glazeDrag::Start() {
    Self().Get<SpriteDrag>().Listen(this, &glazeDrag::BeginDrag, &glazeDrag::OnglazeDrag, &glazeDrag::glazeEndDrag);
}

void glazeDrag::BeginDrag() {
    pouring_.Start();
    onPourBegun();
    Child("flow/bg").Show();
    Child("ring").Show();
    tween::Scale(Child("ring"), kNarrowRing, kRingSeconds).Then(this, &glazeDrag::RingSettled);
}

void glazeDrag::RingSettled() {
    ShowEffect("Sparkleyellow");
    LightRing(Child("ring"), true);
}

void glazeDrag::OnglazeDrag() {
    if (TickOver(timer, kPuddleInterval)) TheOne<donutsCollider>().GenerateGlazemask(Child("ring").Position());
    totaltimer += FrameTime();
    if (totaltimer > kJugSeconds) Self().Hide();
}

void glazeDrag::glazeEndDrag() {
    pouring_.Stop();
    Child("flow/bg").Hide();
    Object& ring = Child("ring");
    tween::Kill(ring);
    ring.Hide();
    LightRing(ring, false);
    ring.SetLocalScale(kWideRing);
    TheOne<donutsCollider>().StopLastPuddle();
}

// The icing bag.

donutsIceDrag::donutsIceDrag()
    : SauceTrail({.ring = "icering",
                  .dot = "iceball",
                  .dotsPerUnit = 1 / kDotSpacing,
                  .sparkle = "Sparkleyellow",
                  .area = "donuts",
                  .blankLayer = "donuts/shotTex",
                  .layers = "donuts/ice",
                  .baseOrder = 36}) {}

void donutsIceDrag::BeginDrag() {
    squirting_.Start();
    SauceTrail::BeginDrag();
}

void donutsIceDrag::Spend(float seconds) {
    totaltimer += seconds;
    if (totaltimer <= kBagSeconds) return;
    // No end of drag will come to bake the end of this stroke.
    ShotIce();
    Self().Hide();
    Self().Get<SpriteDrag>().SetDefaultPosition();
}

// The shaker.

donutsdecorDrag::donutsdecorDrag()
    : Shaker({.dropInterval = 0.08F,
              .shakeSeconds = 7,
              .height = std::nullopt,
              .spoutHeight = std::nullopt,
              .skippedPictures = 2,
              .sparkleDelay = 1}) {
    canGenerate = false;
}

void donutsdecorDrag::OndecorDrag() {
    TransformExtension::SetLocalPosY(Self(), std::clamp(Self().LocalPosition().y, kLowestShakerY, kHighestShakerY));
    Shaker::OndecorDrag();
}

Object& donutsdecorDrag::GenerateCandy() {
    Object& candy = Shaker::GenerateCandy();
    // A candy is drawn beside its pivot, so turning it keeps a still hand from stacking them all on one spot.
    candy.SetLocalRotation(RandomFloat(0, 360));
    tween::Move(candy, Child("decorring").Position(), kCandyFlightSeconds);
    return candy;
}

}  // namespace hall
