/*
 * Slides a row of tubs leftwards and sends a tub that runs off the left end back behind the last
 * one, so a few tubs go round without end. Start reads the flavour count once and sets showCream
 * from it; Update then moves that many tubs, and GetChooseCream tells which flavour lies within
 * the scoop's reach.
 */
#include "games/dessert/ice_cream/conveyor.h"

#include "engine/core/time.h"
#include "framework/utilities/transform_extension.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr int kTubs = 8;
constexpr float kSpeed = 2;
// The reach covers 2 of the 3.25 between tubs. The other 1.25 takes 0.625 s at speed 2, so one tub
// is out of reach well before the next comes in.
constexpr float kSpacing = 3.25F;
constexpr float kLeftEnd = -4.5F;
constexpr float kScoopReach = 1;
constexpr float kRumbleSeconds = 1.5F;

}  // namespace

Object& movecream::Tub(int number) const { return Child(Text(number)); }

void movecream::SetPlace(int number, float x) const { TransformExtension::SetLocalPosX(Tub(number), x); }

void movecream::Start() {
    Sounds().PlaySound("move");
    showCream = std::min(creamLock, kTubs);
    if (creamLock == 1) {
        ismove = false;
        SetPlace(1, 0);
        ShowTapTip("icecreamTip", Tub(1));
    } else if (creamLock == 2) {
        // Two tubs can't fill the belt, so each rides twice.
        PictureOf(Tub(3)).sprite = PictureOf(Tub(1)).sprite;
        PictureOf(Tub(4)).sprite = PictureOf(Tub(2)).sprite;
        showCream = 4;
    }
    for (int tub = showCream + 1; tub <= kTubs; ++tub) Tub(tub).Hide();
}

void movecream::Update() {
    if (!ismove) return;
    for (int tub = 1; tub <= showCream; ++tub) {
        SetPlace(tub, Place(tub) - kSpeed * FrameTime());
        // With three evenly spaced tubs, the one leaving at -4.5 finds the tub it follows at 2 and
        // goes to 5.25.
        if (Place(tub) < kLeftEnd) SetPlace(tub, Place(tub == 1 ? showCream : tub - 1) + kSpacing);
    }
    timer += FrameTime();
    if (timer > kRumbleSeconds) {
        timer = 0;
        Sounds().PlaySound("move");
    }
}

int movecream::GetChooseCream(const std::string& clickName) const {
    int nearest = 1;
    for (int tub = 2; tub <= showCream; ++tub) {
        if (std::abs(Place(tub)) < std::abs(Place(nearest))) nearest = tub;
    }
    if (std::abs(Place(nearest)) >= kScoopReach || Tub(nearest).name != clickName) return kNoFlavor;
    // Read from the picture and not from the tub's number, so that tubs 3 and 4 give the flavours
    // they borrowed from 1 and 2. Only the last character counts, which limits flavours to one
    // digit.
    return PictureOf(Tub(nearest)).sprite->name.back() - '0';
}

}  // namespace hall
