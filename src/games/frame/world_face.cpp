/*
 * Shows a reaction's face for a short throb, choosing it with regard to the face the HUD shows at
 * that moment.
 */
#include "games/frame/world_face.h"

#include "engine/motion/tween.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kThrobScale = 1.2F;
constexpr float kThrobSeconds = 0.5F;

}  // namespace

void ShowWorldFace(Object& face, Reaction reaction, commonUI& hud) {
    hud.worldFace = face;
    PictureOf(face).sprite = AnyFaceFor(static_cast<int>(reaction), hud.ShownFace());
    // The last face may still be throbbing.
    tween::Kill(face);
    // A throb that was cut short leaves the scale somewhere between 1 and 1.2.
    face.SetLocalScale(1);
    face.Show();
    tween::Scale(face, kThrobScale, kThrobSeconds).Yoyo(4).Then(&face, &Object::Hide);
}

}  // namespace hall
