/*
 * Plays out the milkshake in the cup: milk rises, pieces rain down, the blender tints the milk,
 * and cream, sprinkles and straw go on top. The waits are tweens and sequences that report to
 * UI_milkgame when they end, and UI_milkgame then opens the next choice. chooseFruit gathers the
 * ingredients on the way and later supplies both the blender's bits and the colour of the milk.
 */
#include "games/dessert/milkshake/milkshake_world.h"

#include "engine/core/random.h"
#include "engine/motion/tween_player.h"
#include "engine/physics/rigid_body.h"
#include "games/dessert/milkshake/milkshake_ui.h"
#include "games/frame/blob_piper.h"
#include "games/frame/sprinkles.h"
#include "kit/cues.h"
#include "kit/pictures.h"
#include "kit/shaker/shaker.h"

namespace hall {
namespace {

constexpr ByAmount<float> kMilkY{.tooLittle = -1.5F, .right = -1.2F, .tooMuch = -1};
constexpr float kPourSeconds = 1;

// At 0.2 s a piece plus the second for settling, the right amount takes 2.2 s and too much takes
// 2.8 s.
constexpr ByAmount<int> kPieces{.tooLittle = 3, .right = 6, .tooMuch = 9};
constexpr Vec2 kChute{0, 4};
constexpr float kPieceInterval = 0.2F;
constexpr float kSettleSeconds = 1;
/// Pieces that fell exactly in line would stand in a tower.
constexpr float kMostDrift = 0.35F;
constexpr float kMostSpin = 240;

constexpr float kBlenderDownY = -0.35F;
constexpr float kLowerSeconds = 0.5F;
constexpr float kChopSeconds = 0.5F;
constexpr int kChoppedPictures = 2;
constexpr float kStripEndX = -6.7F;
constexpr float kStripSeconds = 3;
constexpr float kTintSeconds = 1;

/// A sprinkle counts as in the cream only this far below its outline, or it could stop with just a corner touching.
constexpr float kSprinkleDepth = 0.4F;

/// Strawberry, blueberry, banana, grape, kiwi and chocolate.
const std::map<int, Color> fruitColor{{1, Color::Bytes(238, 142, 155)}, {2, Color::Bytes(80, 167, 233)},
                                      {3, Color::Bytes(245, 216, 65)},  {4, Color::Bytes(158, 121, 243)},
                                      {5, Color::Bytes(159, 204, 66)},  {6, Color::Bytes(203, 125, 104)}};

}  // namespace

void milkgameC::Start() {
    MiniGameWorld::Start();
    milkTrans = Child("milk");
    gameUI = uiContainer->Get<UI_milkgame>();
    // Piping has no timer: the player squeezes at leisure, and the empty bag is what allows
    // saving.
    Bag().onEmpty.Add(this, [this] { gameUI->ShowSaveBtn(); });
    Self().Get<Shaker>("decorgame/decor").onShowUI.Add(this, &milkgameC::ShowUI);
}

// Milk and fruit.

void milkgameC::SetMilkCount(Amount amount) {
    Child("milkgame/machine/milkflow").Show();
    splashing_.Start();
    VibrationManager::Instance().PlaySingleVibration();
    // The amount changes only the height at which the milk ends; the pour lasts a second in any
    // case.
    tween::LocalMoveY(Cup("mask/fill"), kMilkY[amount], kPourSeconds).Then(this, [this] {
        splashing_.Stop();
        Child("milkgame/machine/milkflow").Hide();
        gameUI->OfferIngredients();
    });
}

void milkgameC::SetChooseIngre(int ingredient) {
    // DropPiece copies this object, so its picture must be set before the rain starts.
    SetPicture(Child("milkgame/singleingre"), "milk_ingre", ingredient);
    // Repeats are kept, so a fruit picked twice is also more likely among the blender's bits.
    chooseFruit.push_back(ingredient);
}

void milkgameC::SetIngreCount(Amount amount) {
    VibrationManager::Instance().PlaySingleVibration();
    const Sequence rain(this);
    for (int piece = 0; piece < kPieces[amount]; ++piece) rain.Wait(kPieceInterval).Call(this, &milkgameC::DropPiece);
    // The next choice opens only after the last piece has had time to settle, so the copied
    // picture can't change in the middle of the rain.
    rain.Wait(kSettleSeconds).Call(gameUI.Get(), &UI_milkgame::CheckIngreComplete);
}

void milkgameC::DropPiece() {
    // Copied into the cup's own holder, where ChopFruit finds the pieces of all the turns.
    Object& piece = Child("milkgame/singleingre").Copy(&Cup("ingre"));
    piece.SetLocalPosition(kChute);
    auto& body = piece.Get<RigidBody>();
    body.velocity.x = RandomFloat(-kMostDrift, kMostDrift);
    body.spin = RandomFloat(-kMostSpin, kMostSpin);
    piece.Show();
    Sounds().PlaySound("down");
}

// The blender.

void milkgameC::ShowMixgame() {
    Child("milkgame").Hide();
    Child("mixgame").Show();
    for (const Object* bit : Cup("mask/fruit").Children()) {
        const int fruit = RandomPick(chooseFruit);
        SetPicture(*bit, "milk_ingre", fruit, "_", RandomInt(1, kChoppedPictures));
    }
    // Kept so that SetMilkColor can tell whether the blender is still on its way down, and stop
    // it.
    lowering_ =
        tween::LocalMoveY(Child("mixgame/machine/mix"), kBlenderDownY, kLowerSeconds).Then(this, &milkgameC::Blend);
}

void milkgameC::Blend() {
    buzzing_.Start();
    whirring_.Start();
    Self().Get<TweenPlayer>("mixgame/machine/mix").Play();
    Child("mixgame/whirl").Show();
    ChopFruit();
    // Linear, so that the strip keeps an even speed from one loop to the next.
    tween::LocalMoveX(Cup("mask/fruit"), kStripEndX, kStripSeconds).Eased(Ease::Linear).Loops();
}

void milkgameC::ChopFruit() {
    Cup("mask/fruit").Show();
    // A piece is destroyed when its fade ends and not inside the loop, so the list of children
    // doesn't change while it is walked.
    for (Object* piece : Cup("ingre").Children()) {
        tween::Fade(PictureOf(*piece), 0, kChopSeconds).Then(piece, &Object::Destroy);
    }
}

void milkgameC::SetMilkColor() {
    // A blender that is stopped on its way down must not start when it arrives.
    if (lowering_.IsAlive()) {
        lowering_.Kill();
        // Blend hasn't run in this case, so the pieces are still whole. With this call they are
        // chopped once, whichever way the blending ends.
        ChopFruit();
    }
    buzzing_.Stop();
    whirring_.Stop();
    Self().Get<TweenPlayer>("mixgame/machine/mix").Pause();
    Child("mixgame/whirl").Hide();
    // The strip's tween loops without end, so it has to be killed here.
    tween::Kill(Cup("mask/fruit"));
    // The first ingredient chosen gives the colour, whether or not it was ordered. Blending
    // follows at least one ingredient, so front() has a value; at() throws for a number that
    // fruitColor lacks, so a new ingredient needs an entry there.
    tween::Tint(PictureOf(Cup("mask/fill")), fruitColor.at(chooseFruit.front()), kTintSeconds).Then(this, [this] {
        gameUI->OfferCreams();
        Child("mixgame").Hide();
        Child("creamgame").Show();
    });
}

// Cream, sprinkles and straw.

BlobPiper& milkgameC::Bag() const { return Self().Get<BlobPiper>("creamgame/cream"); }

void milkgameC::SetChooseCream(int cream) {
    Bag().Fill("milk_cream", cream);
    ShowSwipeTip("milkCreamTip", Bag().Self(), kLeftwards);
}

void milkgameC::ShowDecorGame() {
    // Must come before the baking, or blobs still on their way would be missing from the baked
    // cream.
    Bag().LandAll();
    AimCameraAt(Cup("shot"));
    Object& cream = Cup("cream");
    BakeSolid(cream);
    // The offset is in the cream's own units, so the depth is divided by its scale: at a scale of
    // 0.5, -0.8 here moves the collider down by 0.4.
    cream.Get<Collider>().SetOffset({0, -kSprinkleDepth / cream.LocalScale().y});
    cream.layer = Layer("shot");
    Cup("ingre").DestroyChildren();
    Child("decorgame").Show();
}

void milkgameC::SetDecorCandy(int decoration) {
    Object& shaker = Child("decorgame/decor");
    FillShaker(shaker, "milk_decor", decoration);
    ShowSwipeTip("milkDecorTip", shaker, kLeftwards);
}

// A sprinkle is recorded with each pick, so the size of that list serves as the count of rounds.
void milkgameC::ShowUI() { gameUI->OfferAnotherShake(*gameUI->decorScroll, gameUI->choosedecor.size()); }

void milkgameC::SaveDecor() { BakeSolid(Cup("ColSprite")); }

void milkgameC::SetStraw(int straw) {
    Sounds().PlayChooseSound();
    ShowEffect("SparkleyellowFullScreen");
    SetPicture(Cup("straw"), "milk_straw", straw);
}

}  // namespace hall
