/*
 * Dresses the cake by swapping the pictures of its children, and passes on what happens to it:
 * entering the oven goes to `cupcakeC`, a dropped paper cup to `UI_cupcake`. A topper's
 * `decorateCon` tracks contact with the cream, and `DecorateEndDrag` reads that flag to keep or
 * hide the topper.
 */
#include "games/dessert/cupcake/cupcake_pieces.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "games/dessert/cupcake/cupcake_ui.h"
#include "games/dessert/cupcake/cupcake_world.h"
#include "kit/pictures.h"

namespace hall {

void CakeCollider::Start() {
    Self().Get<SpriteDrag>("cakecup/decorate").OnEndDragAction.Add(this, &CakeCollider::DecorateEndDrag);
}

void CakeCollider::SetCakeCup(int cup) {
    SetPicture(Child("cakecup"), "cake_cup", cup);
    SetPicture(Child("cakecup/bg"), "cake_cup", cup, "_1");
    Child("cakecup").Show();
}

void CakeCollider::SetFlavor(int flavor) {
    SetPicture(Child("cakecup/flavor"), "cake_flavor", flavor);
    SetPicture(Child("cakecup/flavor/bake"), "cake", flavor);
    SetPicture(Child("cakecup/flavor/bakebad"), "cake", flavor, "_1");
}

void CakeCollider::OnTriggerEnter(Collider& other) {
    // The name is tested first, so that touching something else does not use up the single entry
    // that `wentIn_` allows.
    if (other.Self().name != "bakePos" || std::exchange(wentIn_, true)) return;
    TheOne<cupcakeC>().PutInOven(other.Self());
}

void CakeCollider::SetDecorate(SpritePtr picture, Vec2 position) {
    Object& topper = Child("cakecup/decorate");
    PictureOf(topper).sprite = std::move(picture);
    // The collider is fitted to the new picture, as toppers can differ in shape.
    topper.Get<Collider>().Refit();
    topper.SetPosition(position);
    topper.Show();
    KeepInPicture(topper);
}

void CakeCollider::KeepInPicture(Object& topper) const {
    const Rect picture = PictureOf(Child("cakecup/shotArea")).WorldBounds();
    const Vec2 half = PictureOf(topper).WorldBounds().Size() / 2;
    // The centre stays half a topper inside the edges: in an area from -2 to 2, a topper 1 wide is
    // held between -1.5 and 1.5.
    topper.SetPosition(Clamp(topper.Position(), picture.Min() + half, picture.Max() - half));
}

void CakeCollider::DecorateEndDrag() {
    Object& topper = Child("cakecup/decorate");
    if (topper.Get<decorateCon>().isCol) {
        KeepInPicture(topper);
    } else {
        topper.Hide();
    }
}

void cakeDropItem::DroppedOn(Object& cake) {
    cake.Get<CakeCollider>().SetCakeCup(chooseNum);
    TheOne<UI_cupcake>().SetChooseCakeEnd(chooseNum);
}

void decorateCon::Note(const Collider& other, bool touching) {
    if (other.Self().name == "ColSprite") isCol = touching;
}

}  // namespace hall
