#include "games/dessert/donut/donut_tools.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/utilities/transform_extension.h"
#include "games/dessert/donut/donut_pieces.h"
#include "games/dessert/donut/donut_world.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kPuddleInterval = 0.5F;
constexpr float kJugSeconds = 12;
constexpr float kWideRing = 0.4F;
constexpr float kNarrowRing = 0.1F;
constexpr float kRingSeconds = 1;

constexpr float kBagSeconds = 12;
constexpr float kDotSpacing = 0.012F;
/// How far towards white the icing's band of light is.
constexpr float kIcingLight = 0.5F;
/// How far a dot's rim reaches beyond the icing.
constexpr float kSeamReach = 0.15F;

constexpr float kLowestShakerY = -2.5F;
constexpr float kHighestShakerY = 3.2F;
constexpr float kCandyFlightSeconds = 0.6F;
/// How far a candy may land from the ring, and how far its picture reaches from its middle.
constexpr float kCandyScatter = 0.16F;
constexpr float kCandyReach = 0.14F;
constexpr int kScatterTries = 4;
constexpr std::array kSearchSteps{0.08F, 0.16F, 0.24F, 0.32F, 0.4F};
constexpr int kSearchHeadings = 8;

Vec2 Heading(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }

/// The whole candy lies on the dough, and none of it over the board or the hole.
bool LiesOn(const Shape& donut, Vec2 spot) {
    if (!donut.Contains(spot)) return false;
    for (const Vec2 side : {Vec2{kCandyReach, 0}, Vec2{-kCandyReach, 0}, Vec2{0, kCandyReach}, Vec2{0, -kCandyReach}}) {
        if (!donut.Contains(spot + side)) return false;
    }
    return true;
}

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

void donutsIceDrag::SetColor(Color color, SpritePtr surround, std::string id) {
    light_ = Lerp(color, kWhite, kIcingLight);
    SauceTrail::SetColor(color, std::move(surround), std::move(id));
}

void donutsIceDrag::Dressed(Object& dot) {
    PictureOf(dot.Child("light")).color = light_;
    // Where a long stroke goes on into a new layer, the layer before has drawn the rim already.
    const auto& seam = Seam();
    dot.Child("bg").SetActive(!seam || Distance(*seam, dot.Position()) > kSeamReach);
}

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
    candy.SetLocalRotation(RandomFloat(0, 360));
    tween::Move(candy, LandingNear(Child("decorring").Position()), kCandyFlightSeconds)
        .Then(&candy.Get<RigidBody>(), &RigidBody::Stop);
    return candy;
}

// A little scatter keeps a still hand from stacking them all on one spot. A ring that only just reaches the donut sends
// its candies a little further in.
Vec2 donutsdecorDrag::LandingNear(Vec2 ring) const {
    const Shape& donut = TheOne<donutsC>().Donut().Self().Get<PolygonCollider>().WorldShape();
    for (int attempt = 0; attempt < kScatterTries; ++attempt) {
        const Vec2 spot = ring + Heading(RandomFloat(0, 360)) * RandomFloat(0, kCandyScatter);
        if (LiesOn(donut, spot)) return spot;
    }
    const float firstHeading = RandomFloat(0, 360);
    for (const float step : kSearchSteps) {
        for (int heading = 0; heading < kSearchHeadings; ++heading) {
            const Vec2 spot = ring + Heading(firstHeading + (360.0F * heading / kSearchHeadings)) * step;
            if (LiesOn(donut, spot)) return spot;
        }
    }
    return ring;
}

}  // namespace hall
