/*
 * Photographs either the whole screen or the area of a frame sprite. Both ways end in `Shoot`,
 * where `isSave` decides whether a copy is also queued for the album. A framed picture also
 * updates the shared `GameData::designScale`.
 */
#include "framework/capture/shot_fun.h"

#include "engine/render/capture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/capture/screen_shot_con.h"
#include "framework/progress/game_data.h"

namespace hall {
namespace {

TexturePtr Shoot(const Camera& camera, Rect rect, bool isSave) {
    ScreenShotCon& shots = ScreenShotCon::Instance();
    return isSave ? shots.GetCaptureTex(camera, rect) : shots.GetTempCaptureTex(camera, rect);
}

}  // namespace

void ShotFun::Describe(Schema<ShotFun>& schema) { schema.Field("shotTrans", &ShotFun::shotTrans); }

// The overloads without a camera dereference `shotCam`, so they may be called only after this.
void ShotFun::Wake() { shotCam = Self().Get<Camera>("Cam"); }

void ShotFun::Start() { RehearseCapture(); }

TexturePtr ShotFun::ShotScreen(const Camera& camera, bool isSave) {
    TexturePtr picture = ShootFrame(camera, isSave);
    if (picture) LogDebug("DesignScale:", GameData::Instance().designScale);
    return picture;
}

TexturePtr ShotFun::ShotFullScreen(const Camera& camera, bool isSave) {
    return Shoot(camera, Rect::Between({}, Service<Screen>().Size()), isSave);
}

TexturePtr ShotFun::ShootFrame(const Camera& camera, bool isSave) const {
    const SpriteRenderer* frame = shotTrans ? shotTrans->TryGet<SpriteRenderer>() : nullptr;
    if (!frame || !frame->sprite) return nullptr;

    // The size comes from the sprite but the centre from the object, so an off-centre pivot
    // doesn't shift the picture.
    const Rect world = Rect::Around(shotTrans->Position(), frame->WorldBounds().Size());
    const Rect rect = Rect::Between(WorldToScreen(world.Min(), &camera), WorldToScreen(world.Max(), &camera));
    TexturePtr picture = Shoot(camera, rect, isSave);
    // A sprite 400 pixels wide before scaling, photographed 600 pixels wide, gives 1.5. A failed
    // capture leaves the old value.
    if (picture) GameData::Instance().designScale = picture->Size().x / (frame->LocalBounds().width * kPixelsPerUnit);
    return picture;
}

}  // namespace hall
