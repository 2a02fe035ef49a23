/*
 * Pipes cream onto the cupcake while the bag is swiped from side to side. Fill dresses the shapes
 * that Lay later copies into the cake's holder, so it has to come before the first drag. Each drag
 * step limits the bag's position, looks for a landing point below it, then either lays a blob or
 * counts a turn. A turn bakes the row through the world, and the last one also lays a closing
 * swirl and moves the game on. firstPos links one step to the next, and carries over between
 * drags.
 */
#include "games/dessert/cupcake/piping_bag.h"

#include "engine/physics/queries.h"
#include "framework/timers/schedule_manager.h"
#include "games/dessert/cupcake/cupcake_world.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr int kTurns = 6;
constexpr float kHeight = 1.5F;
constexpr float kReach = 0.7F;
/// In one frame, so that a fast swipe leaves no gaps.
constexpr float kLongestStep = 0.1F;
// A backward step no longer than this is jitter and still lays a blob. While isLeft is false, a
// step of -0.005 lays one, and -0.05 is a turn.
constexpr float kShortestTurn = 0.01F;
constexpr float kSparkleDelay = 2;

constexpr float kThinStream = 0.5F;
constexpr float kThickStream = 1;
constexpr float kStreamGrowth = 0.05F;
constexpr float kStreamLength = 2.8F;
constexpr float kBlobSpread = 0.3F;
/// The last turn always comes at one end of the cake. Its swirl leans this far back towards the middle.
constexpr float kSwirlLean = 0.9F;

/// An outline under a filling, so that blobs side by side melt into one shape.
void DressBlob(const Object& blob, int cream) {
    SetPicture(blob, "cream_", cream, "_d");
    SetPicture(blob.Child("mask"), "cream_", cream, "_z");
}

}  // namespace

void creamCon::Start() {
    gameC = Self().FindUpwards<cupcakeC>();
    Self().Get<SpriteDrag>().Listen(this, &creamCon::creamBeginDrag, &creamCon::creamDrag, &creamCon::creamEndDrag);
    Child("ice").Hide();
}

void creamCon::Fill(int cream) {
    SetPicture(Self(), "cake_cream", cream);
    SetPicture(Child("ice"), "cream_", cream, "_l");
    DressBlob(Child("circle"), cream);
    for (const char* part : {"1", "2", "3", "4"}) DressBlob(Child("end").Child(part), cream);
    SetPicture(Child("end/tip"), "cream_", cream, "_t");
}

void creamCon::creamBeginDrag() {
    squeezing_.Start();
    Child("ice").Show();
    // The nozzle presses the last swirl's tip flat. Else a child who lets go after every swipe builds a tower.
    for (const Object* laid : Holder().Children()) {
        if (Object* tip = laid->Find("tip")) tip->Hide();
    }
    ScheduleManager::Schedule({this, [] { ShowEffect("Sparkleyellow"); }}, kSparkleDelay);
}

void creamCon::creamDrag() {
    if (!firstPos) {
        firstPos = Self().Position();
        return;
    }
    // The step is limited before the reach: from 0.65, a finger at 0.9 gives 0.75, and then 0.7.
    // At the end of the reach the position equals firstPos, so a resting finger lays nothing.
    const float wanted = std::clamp(Self().Position().x, firstPos->x - kLongestStep, firstPos->x + kLongestStep);
    const Vec2 position{std::clamp(wanted, -kReach, kReach), kHeight};
    Self().SetPosition(position);
    const std::optional<Vec2> landing = LandingPoint();
    if (position == *firstPos || !landing) return;

    const float step = position.x - std::exchange(firstPos, position)->x;
    Object& stream = Child("ice");
    // Rightward rows swell from 0.5 to 1 in ten steps, while leftward ones stay thin. The blobs
    // follow at scales from 0.8 to 1.3.
    const float width = step > 0 ? std::min(stream.LocalScale().x + kStreamGrowth, kThickStream) : kThinStream;
    stream.SetLocalScale({width, kStreamLength});

    if (isLeft ? step > kShortestTurn : step < -kShortestTurn) {
        isLeft = !isLeft;
        ShotScreen();
    } else {
        Lay("circle", *landing).SetLocalScale(width + kBlobSpread);
    }
}

void creamCon::creamEndDrag() {
    squeezing_.Stop();
    Child("ice").Hide();
    GenerateEndCream();
}

std::optional<Vec2> creamCon::LandingPoint() const {
    const auto hit = physics::FirstHit(Self().Position(), physics::kDown, {"bake", "ColSprite"});
    return hit ? std::optional(hit->point) : std::nullopt;
}

Object& creamCon::Holder() const { return gameC->CakeTrans->Child("cakecup/cakecream"); }

Object& creamCon::Lay(std::string_view shape, Vec2 position) const {
    // The copy hangs on the cake, not on the bag, so it stays put when the bag moves on.
    Object& piece = Child(shape).Copy(&Holder());
    piece.SetPosition(position);
    piece.Show();
    return piece;
}

void creamCon::GenerateEndCream() {
    const std::optional<Vec2> landing = LandingPoint();
    if (!landing) return;
    for (Object* part : Lay("end", *landing).Children()) {
        // At x 0.7 the parts shift by -0.63; at 0 they stay where they are.
        part->SetLocalPosition(part->LocalPosition() - Vec2{kSwirlLean * landing->x, 0});
    }
    firstPos = Self().Position();
}

void creamCon::ShotScreen() {
    gameC->SaveDecor();
    // The bake has already run, so the closing swirl is not in the sixth turn's picture.
    if (++completeNum < kTurns) return;
    GenerateEndCream();
    gameC->ShowDecorGame();
}

}  // namespace hall
