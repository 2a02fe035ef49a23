/*
 * Handles what happens when a dragged mould or stick is dropped. A mould reshapes the popsicle and
 * moves the screen on to the flavours, while a stick only changes a picture and brings up the save
 * button.
 */
#include "games/dessert/popsicle/popsicle_pieces.h"

#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"
#include "games/dessert/popsicle/popsicle_ui.h"
#include "games/dessert/popsicle/popsicle_world.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {

void popsicleCollider::SetChooseShape(int shape) {
    SetPicture(Self(), "popsicle_shape_", shape);
    SetPicture(Child("bg"), "popsicle_shape_", shape, "_1");
    SetPicture(Child("ice"), "popsicle_ice_", shape);
    // The cavity's outline serves both as the mask that cuts the contents and as the collider's
    // picture. Refit has to follow the change of picture, or the collider would keep the previous
    // mould's shape.
    const SpritePtr hollow = Art("popsicle_shape_", shape, "_s");
    Self().Get<SpriteMask>("mask").sprite = hollow;
    PictureOf(Child("shapeCol")).sprite = hollow;
    Self().Get<Collider>("shapeCol").Refit();
    Self().Show();
}

void popsicleDropItem::DroppedOn(Object& /*target*/) {
    Object& popsicle = *TheOne<popsicleC>().popsicleTrans;
    auto& gameUI = TheOne<UI_popsicle>();
    ShowEffect("Sparkleyellow");
    if (IsMould()) {
        popsicle.Get<popsicleCollider>().SetChooseShape(chooseNum);
        gameUI.SetChoosegameEnd(chooseNum);
    } else {
        PictureOf(popsicle.Child("stick")).sprite = PictureOf(Self()).sprite;
        gameUI.ShowSaveBtn();
        Sounds().PlayChooseSound();
    }
}

}  // namespace hall
