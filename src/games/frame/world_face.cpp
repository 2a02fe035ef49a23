#include "games/frame/world_face.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "games/frame/pictures.h"

namespace hall {
namespace {

constexpr int kFacesPerReaction = 3;
constexpr float kThrobScale = 1.2F;
constexpr float kThrobSeconds = 0.5F;

}  // namespace

void ShowWorldFace(Object& face, Reaction reaction) {
    SetPicture(face, "bubble", static_cast<int>(reaction), "_", RandomInt(1, kFacesPerReaction));
    // The last face may still be throbbing.
    tween::Kill(face);
    face.SetLocalScale(1);
    face.Show();
    tween::Scale(face, kThrobScale, kThrobSeconds).Yoyo(4).Then(&face, &Object::Hide);
}

}  // namespace hall
