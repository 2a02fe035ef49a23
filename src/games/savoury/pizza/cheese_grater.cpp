/*
 * Wears a block of cheese down while it is dragged against the grater. Trigger events keep isCol
 * up to date, and each drag event with contact lifts the edge and drops a shred. When the edge
 * reaches kUsedUpY, the block vanishes, the grater slides off and the pizza's save button appears.
 */
#include "games/savoury/pizza/cheese_grater.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "games/savoury/pizza/pizza_ui.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"

namespace hall {
namespace {

// Six seconds of grating raise the edge by 3.
constexpr float kWearPerSecond = 0.5F;
constexpr float kUsedUpY = 3;
constexpr Vec2 kLeastPlace{-1.1F, -0.6F};
constexpr Vec2 kGreatestPlace{0.7F, 2.1F};

constexpr float kScatter = 2.5F;
constexpr float kPizzaRadius = 2.4F;
constexpr float kSecondScatter = 2;

constexpr float kGraterAwayX = -6.6F;
constexpr float kGraterAwaySeconds = 1;

Vec2 RandomPoint(float reach) { return {RandomFloat(-reach, reach), RandomFloat(-reach, reach)}; }

}  // namespace

void pizzacheeseDrag::Start() {
    Block().Get<SpriteDrag>().Listen(this, &pizzacheeseDrag::CheeseBeginDrag, &pizzacheeseDrag::CheeseDrag,
                                     &pizzacheeseDrag::CheeseEndDrag);
}

void pizzacheeseDrag::Note(const Collider& other, bool touching) {
    // Other colliders are ignored, so touching them neither starts nor stops the grating.
    if (other.Self().name == "cheesemachine") isCol = touching;
}

void pizzacheeseDrag::CheeseDrag() {
    if (!isCol) {
        buzzing_.Stop();
        return;
    }
    buzzing_.Start();
    // The climb goes by frame time, but the shreds go by drag events, one for each.
    Self().SetLocalPosition(Self().LocalPosition() + Vec2{0, kWearPerSecond * FrameTime()});
    GenerateCheese();
    if (Self().LocalPosition().y >= kUsedUpY) UseUp();
}

void pizzacheeseDrag::CheeseEndDrag() {
    grating_.Stop();
    buzzing_.Stop();
}

void pizzacheeseDrag::GenerateCheese() const {
    Object& shred = Block().Child("../singlecheese").Copy(&Block().Child("../allcheese"));
    shred.SetLocalScale(1);
    shred.SetLocalRotation(static_cast<float>(RandomInt(0, 359)));
    const Vec2 place = RandomPoint(kScatter);
    // The first draw covers a square, whose corners reach past the round pizza: (2.5, 1) is 2.69
    // from the centre, over 2.4, so a point from the smaller square replaces it.
    shred.SetLocalPosition(Length(place) > kPizzaRadius ? RandomPoint(kSecondScatter) : place);
    shred.Show();
}

void pizzacheeseDrag::CheckCheesePos() const {
    Block().SetLocalPosition(Clamp(Block().LocalPosition(), kLeastPlace, kGreatestPlace));
}

void pizzacheeseDrag::UseUp() {
    // The block is used up in the middle of a drag, so the sound and the vibration are stopped
    // here.
    CheeseEndDrag();
    Sounds().PlayRightSound();
    Block().Hide();
    ShowEffect("BlinStar");
    tween::LocalMoveX(Block().Child("../cheesemachine"), kGraterAwayX, kGraterAwaySeconds).Then(this, [] {
        TheOne<UI_pizzagame>().ShowSaveBtn();
    });
}

}  // namespace hall
