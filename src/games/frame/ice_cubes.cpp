/*
 * Drops copies of a cube into a glass, keeps the visible pile within bounds and marks the moment
 * when the ordered number is reached. The count is simply the holder's number of children, so
 * cubes that have melted stay in it.
 */
#include "games/frame/ice_cubes.h"

#include "engine/motion/tween.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kRockDegrees = 10;
/// Either glass holds this many cubes below its rim.
constexpr int kRoomForCubes = 12;
constexpr float kMeltSeconds = 0.4F;

/// However long a child goes on tapping, the glass never runs over.
void MakeRoom(const Object& holder) {
    // Melted cubes remain children, so the surplus points at the next one to go: the 13th cube
    // fades child 0, the 14th fades child 1.
    const int surplus = CubesIn(holder) - kRoomForCubes;
    if (surplus <= 0) return;
    Object* oldest = holder.Children()[surplus - 1];
    tween::Fade(PictureOf(*oldest), 0, kMeltSeconds).Then(oldest, &Object::Hide);
}

}  // namespace

Object& TipOutCube(SpriteTouch& cup, const Object& cube, Object& holder, int ordered, const IceManner& manner) {
    cup.SetEnabled(false);
    tween::Rotate(cup.Self(), kRockDegrees, manner.rockSeconds).Yoyo(2).Then(&cup, [&cup] {
        Sounds().PlaySound("pourice");
        cup.SetEnabled(true);
    });

    Object& added = cube.Copy(&holder);
    added.SetPosition(cube.Position());
    added.Show();
    MakeRoom(holder);
    // Equality, not "at least", keeps the effect from showing again with each cube beyond the
    // order.
    if (CubesIn(holder) == ordered) ShowEffect(manner.enough, holder.Children().front()->Position());
    return added;
}

void SinkCubes(const Object& holder) {
    for (const Object* cube : holder.Children()) PictureOf(*cube).sortingLayer = SortingLayer::Default;
}

}  // namespace hall
