/*
 * Photographs the food through the shot camera, either to bake pieces into one sprite or to make
 * the finished dish. Bake and BakeSolid put the photograph on a piece while the game goes on.
 * FinalSave hands one to Serve, which stores it with the result, celebrates and schedules the
 * return to the counter.
 */
#include "games/frame/mini_game_world.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/capture/shot_fun.h"
#include "framework/popups/ui_manager.h"
#include "framework/progress/game_data.h"
#include "framework/timers/schedule_manager.h"
#include "kit/doors.h"
#include "kit/pictures.h"
#include "kit/shaker/falling_candy.h"

namespace hall {
namespace {

constexpr int kKitchens = 5;
constexpr float kCelebrationSeconds = 2;

}  // namespace

void MiniGameWorld::Describe(Schema<MiniGameWorld>& schema) {
    schema.Field("randomKitchen", &MiniGameWorld::randomKitchen);
}

void MiniGameWorld::Start() {
    GameContainer::Start();
    if (randomKitchen) SetPicture(Child("BG"), "bg", RandomInt(1, kKitchens));
}

ShotFun& MiniGameWorld::Shot() const { return Self().Get<ShotFun>("shotFun"); }

void MiniGameWorld::AimCameraAt(Object& area) const { Shot().shotTrans = area; }

LayerMask& MiniGameWorld::CameraLayers() const { return Self().Get<Camera>("shotFun/Cam").cullingMask; }

SpritePtr MiniGameWorld::Photograph() const {
    // A candy that is still on its way would hang in the picture's air for good.
    for (const FallingCandy* candy : Self().AllWithin<FallingCandy>()) {
        if (!candy->Self().Get<RigidBody>().isKinematic) candy->Self().Hide();
    }
    return Sprite::FromTexture(Shot().ShotScreen(false));
}

void MiniGameWorld::Bake(Object& piece) const {
    const SpritePtr picture = Photograph();
    // Without a picture the piece keeps its old sprite and scale.
    if (!picture) return;
    PictureOf(piece).sprite = picture;
    // Undoes the design scale: at a scale of 2 the piece is set to 0.5.
    piece.SetLocalScale(1 / GameData::Instance().designScale);
}

void MiniGameWorld::BakeSolid(Object& piece) const {
    Bake(piece);
    // A piece may be baked repeatedly, so its collider is reused, and it is refitted only after
    // Bake has changed the sprite.
    auto& outline = piece.GetOrAdd<PolygonCollider>();
    outline.isTrigger = true;
    outline.Refit();
}

void MiniGameWorld::FinalSave() {
    // The layer has to be added before the photograph is taken, and it isn't removed afterwards.
    CameraLayers().Add(Layer("shot"));
    Serve(Photograph());
}

void MiniGameWorld::Serve(SpritePtr dish) {
    // A second call returns here, so the first dish stands and only one return to the counter is
    // scheduled.
    if (std::exchange(served_, true)) return;
    GameData& data = GameData::Instance();
    data.gameComplete = true;
    data.foodSprite = std::move(dish);
    // For a second order, its own stars and coins replace the totals.
    if (data.issecond) {
        data.starNum = data.secondstarNum;
        data.coinNum = data.secondCoinNum;
    }
    UIManager::Instance().ShowParticle3D({});
    UIManager::Instance().ShowLockScreeenPage(uiContainer.Get(), kCelebrationSeconds);
    // The wait is as long as the time given to the lock page.
    ScheduleManager::Schedule({this, &MiniGameWorld::ReturnToCounter}, kCelebrationSeconds);
}

void MiniGameWorld::ReturnToCounter() { GoToWork("demandscene"); }

}  // namespace hall
