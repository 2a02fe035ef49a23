#include "games/frame/ice_cubes.h"

#include "engine/motion/tween.h"
#include "games/frame/cues.h"
#include "games/frame/pictures.h"

namespace hall {
namespace {

constexpr float kRockDegrees = 10;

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
    if (CubesIn(holder) == ordered) ShowEffect(manner.enough, holder.Children().front()->Position());
    return added;
}

void SinkCubes(const Object& holder) {
    for (const Object* cube : holder.Children()) PictureOf(*cube).sortingLayer = SortingLayer::Default;
}

}  // namespace hall
