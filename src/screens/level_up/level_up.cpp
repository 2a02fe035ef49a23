/*
 * Fills the level-up page with balloons that the player pops by touch, and leads on to the next
 * scene. `ShowLevelUp` launches copies of `bubblePrefab` and then sets `clickballon`, without
 * which `Update` ignores touches. A balloon's name is the number of its colour, which serves both
 * to pick its picture and to recognise it under the finger.
 */
#include "screens/level_up/level_up.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/popups/ui_manager.h"
#include "framework/timers/schedule_manager.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr int kFewestBalloons = 35;
constexpr int kMostBalloons = 39;
constexpr int kColours = 8;
// These are offsets from the page's own x: with the page at 3, balloons start between -5 and 15.
constexpr float kLeftmost = -8;
constexpr float kRightmost = 12;
/// The push at the launch, before the balloon's weight is taken into account.
constexpr Vec2 kLeastPush{-0.2F, 15};
constexpr Vec2 kMostPush{0.2F, 30};
constexpr float kSlowest = 0.1F;
constexpr float kFastest = 4;
constexpr float kInflateSeconds = 0.5F;
constexpr float kFadeSeconds = 0.5F;

/// A balloon is named after its colour. `look` is "_1" for whole and "_2" for popped.
SpriteRenderer& Dress(Object& balloon, std::string_view look) {
    auto& picture = balloon.Get<SpriteRenderer>();
    picture.sprite = Art("balloon", balloon.name, look);
    return picture;
}

// A name that isn't a number counts as 0 and fails the range, so the prefab or other tagged
// objects aren't taken for balloons unless they are named 1 to 8.
bool IsBalloon(const Object& object) {
    const int colour = ParseInt(object.name).value_or(0);
    return object.tag == "game" && colour >= 1 && colour <= kColours;
}

}  // namespace

// `LevelUp2` sits on a child, while the caller gets the whole page, or null if it didn't open.
Object* UIManager::ShowLevelUpInCanvas(Object* parent) {
    Object* page = OpenPopup(parent, "levelup");
    if (page) page->Get<LevelUp2>("LevelUp2").ShowLevelUp();
    return page;
}

void LevelUp2::Describe(Schema<LevelUp2>& schema) {
    schema.Field("bubblePrefab", &LevelUp2::bubblePrefab).Handler("QuitBtnClick", &LevelUp2::QuitBtnClick);
}

void LevelUp2::Start() {
    Sounds().PlaySound("levelup");
    bubblePrefab->Hide();
}

void LevelUp2::ShowLevelUp() {
    for (int left = RandomInt(kFewestBalloons, kMostBalloons); left > 0; --left) Launch();
    clickballon = true;
}

// The name must be set before `Dress`, which reads the colour from it. The copy is shown
// explicitly, because the prefab may be hidden by now.
void LevelUp2::Launch() {
    Object& balloon = bubblePrefab->Copy(bubblePrefab->Parent());
    balloon.name = Text(RandomInt(1, kColours));
    Dress(balloon, "_1");
    balloon.SetPosition({Self().Position().x + RandomFloat(kLeftmost, kRightmost), bubblePrefab->Position().y});
    balloon.Show();
    auto& body = balloon.Get<RigidBody>();
    body.AddImpulse({RandomFloat(kLeastPush.x, kMostPush.x), RandomFloat(kLeastPush.y, kMostPush.y)});
    body.velocity = {0, RandomFloat(kSlowest, kFastest)};
    tween::Scale(balloon, 1, kInflateSeconds);
}

// This acts for as long as the touch is held, so a finger drawn across the screen pops one balloon
// after another. Only the topmost collider counts, and anything else lying over a balloon shields
// it.
void LevelUp2::Update() {
    const Input& input = Service<Input>();
    if (!clickballon || !input.Held()) return;
    Collider* touched = physics::TopAt(ScreenToWorld(input.Position()));
    if (!touched || !IsBalloon(touched->Self())) return;

    Sounds().PlayUIButtonSound();
    // Without its collider the balloon can't be popped again while it fades, and a touch reaches
    // what lies behind it.
    touched->SetEnabled(false);
    Object& balloon = touched->Self();
    tween::Fade(Dress(balloon, "_2"), 0, kFadeSeconds).Then(&balloon, &Object::Destroy);
}

// `nextScene` is read before the destruction, which takes the parent, as that is the page and this
// object only its child.
void LevelUp2::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    LogDebug("LevleUPquit-------------");
    GoToWork(nextScene);
    Self().Parent()->Destroy();
}

void LevelUp2::OnDestroyed() { ScheduleManager::UnScheduleAll(); }

}  // namespace hall
