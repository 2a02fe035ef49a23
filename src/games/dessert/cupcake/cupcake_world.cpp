/*
 * Carries out on the stage what `UI_cupcake` decides: batter runs into the cup, the cake goes into
 * the oven and back, and cream, sprinkles and a topper are put on. Pouring and baking work alike:
 * a fresh target is drawn on the progress bar, and a sequence in `cooking_` runs first up to that
 * target and then past it until the player saves. Moves that must finish before the next step
 * continue in a `Then` callback.
 */
#include "games/dessert/cupcake/cupcake_world.h"

#include "engine/motion/animator.h"
#include "engine/physics/rigid_body.h"
#include "games/dessert/cupcake/cupcake_pieces.h"
#include "games/dessert/cupcake/cupcake_ui.h"
#include "games/dessert/cupcake/piping_bag.h"
#include "games/frame/sprinkles.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

constexpr float kMoveSeconds = 0.5F;
constexpr float kMachineDownY = 5.5F;
constexpr float kBatterAtMarkY = 0.1F;
constexpr float kBatterAtBrimY = 0.2F;
// Added to the rack's position in the world: a rack at (3, 1) puts the cake at (3, 0.8).
constexpr Vec2 kBelowRack{0, -0.2F};
// Measured from the cake's parent, unlike the point in the oven.
constexpr Vec2 kOnStand{0, -2.3F};

}  // namespace

void cupcakeC::Start() {
    MiniGameWorld::Start();
    CakeTrans = Child("targetCake");
    gameUI = uiContainer->Get<UI_cupcake>();
    Self().Get<Shaker>("decorgame/decor").onShowUI.Add(this, &cupcakeC::ShowUI);
    Self().Get<SpriteDrag>("decorateDrag").OnEndDragAction.Add(this, &cupcakeC::decorateEndDrag);
}

// The batter.

void cupcakeC::ShowmachineGame(int flavor) {
    Child("machine").Show();
    SetPicture(Child("machine/flavor"), "cake_ui_flavor", flavor);
    // The batter waits until the machine is down.
    tween::LocalMoveY(Child("machine"), kMachineDownY, kMoveSeconds).Then(this, [this, flavor] { Pour(flavor); });
}

void cupcakeC::Pour(int flavor) {
    Object& stream = Child("machine/flavorflow");
    stream.Show();
    stream.Get<Animator>().CrossFade(Text("flavor", flavor), kAtOnce);
    CakeTrans->Get<CakeCollider>().SetFlavor(flavor);
    splashing_.Start();
    humming_.Start();

    progressC& bar = *gameUI->progress;
    // The target is drawn first, because the times read below depend on it.
    bar.GenerateAmount();
    gameUI->ShowSaveBtn();
    // The first stretch brings the batter to the mark just as the target is reached, the second to
    // the brim in the time left. If nobody saves by then, the nozzle shuts by itself.
    cooking_ =
        Sequence(this)
            .Append(tween::LocalMoveY(Cup("flavor"), kBatterAtMarkY, bar.GetFinalPointTime()).Eased(Ease::Linear))
            .Append(tween::LocalMoveY(Cup("flavor"), kBatterAtBrimY, bar.GetLeftPointTime()).Eased(Ease::Linear))
            .Call(this, &cupcakeC::ShutNozzle);
}

// Reached from the end of the flow and from `StopPouring`, so it may run twice for one pour.
void cupcakeC::ShutNozzle() {
    Child("machine/flavorflow").Hide();
    splashing_.Stop();
    humming_.Stop();
}

void cupcakeC::StopPouring() {
    // Killing the sequence also drops its closing call, so the nozzle has to be shut by hand.
    cooking_.Kill();
    ShutNozzle();
    Child("machine").Hide();
}

// The oven.

void cupcakeC::ShowBakeGame() {
    Child("bakegame").Show();
    // The cake can be dragged from here until `PutInOven` takes it from the player.
    CakeTrans->Get<SpriteDrag>().SetEnabled(true);
    ShowDragTip("cakebakeTip", *CakeTrans, Child("bakegame").Position());
}

void cupcakeC::PutInOven(const Object& rack) {
    // It may be on its way back to the stand, after a flick that went right past the oven.
    tween::Kill(CakeTrans);
    CakeTrans->Get<SpriteDrag>().SetEnabled(false);
    // The heat starts on arrival, so the way into the oven does not count as baking time.
    tween::Move(CakeTrans, rack.Position() + kBelowRack, kMoveSeconds).Then(this, &cupcakeC::Heat);
}

void cupcakeC::Heat() {
    Child("bakegame/lit").Show();
    baking_.Start();

    progressC& bar = *gameUI->progress;
    bar.GenerateAmount();
    gameUI->ShowSaveBtn();
    // The baked picture fades in up to the target, and the burnt one over it afterwards. Nothing
    // is called at the end: the oven stays lit until the player saves.
    cooking_ =
        Sequence(this)
            .Append(tween::Fade(PictureOf(Cup("flavor/bake")), 1, bar.GetFinalPointTime()).Eased(Ease::Linear))
            .Append(tween::Fade(PictureOf(Cup("flavor/bakebad")), 1, bar.GetLeftPointTime()).Eased(Ease::Linear));
}

void cupcakeC::TakeOutOfOven() {
    baking_.Stop();
    cooking_.Kill();
    Child("bakegame/lit").Hide();
    // However early it comes out, nobody is served raw batter.
    PictureOf(Cup("flavor/bake")).color = kWhite;
    SetCakeTrans();
    // The oven stays in view while the cake moves out, and the creams are offered only once it
    // stands.
    tween::LocalMove(CakeTrans, kOnStand, kMoveSeconds).Then(this, [this] {
        Child("bakegame").Hide();
        gameUI->OfferCreams();
    });
}

// With its body gone and dragging already off, the cake stays on the stand for the remaining
// steps.
void cupcakeC::SetCakeTrans() {
    PictureOf(*CakeTrans).SetEnabled(false);
    CakeTrans->Child("bg").Hide();
    CakeTrans->Get<RigidBody>().Remove();
}

// Cream and sprinkles.

void cupcakeC::ShowCreamGame(int cream) {
    Object& bag = Child("creamgame/cream");
    bag.Get<creamCon>().Fill(cream);
    Child("creamgame").Show();
    ShowSwipeTip("cakecreamTip", bag, kRightwards);
}

void cupcakeC::ShowDecorGame() {
    Child("creamgame").Hide();
    Child("decorgame").Show();
    gameUI->OfferSprinkles();
}

void cupcakeC::SetDecorCandy(int decoration) {
    Object& shaker = Child("decorgame/decor");
    FillShaker(shaker, "cake_decor", decoration);
    ShowSwipeTip("cakedecorDrag", shaker, kRightwards);
}

void cupcakeC::ShowUI() { gameUI->OfferAnotherShake(*gameUI->decorScroll, gameUI->chooseDecor.size()); }

// The order matters: the camera is aimed before the picture is made, and the separate pieces are
// destroyed only after it.
void cupcakeC::SaveDecor() {
    AimCameraAt(Cup("shotArea"));
    BakeSolid(Cup("ColSprite"));
    Cup("cakecream").DestroyChildren();
}

// The topper.

void cupcakeC::PickUpTopper(int topper, Vec2 position) {
    Object& copy = Child("decorateDrag");
    copy.Get<DragCopy>().PickUp(topper, Art("cake_decorate", topper), position);
    copy.Get<Collider>().Refit();
    // The topper already on the cake is hidden, so a new one replaces it; dropping the new one
    // elsewhere leaves the cake without any.
    Cup("decorate").Hide();
}

void cupcakeC::decorateEndDrag() {
    Object& copy = Child("decorateDrag");
    if (copy.Get<decorateCon>().isCol) {
        Sounds().PlaySound("choose");
        // The cake takes over the picture and the place of the copy, which is then hidden wherever
        // it was dropped.
        CakeTrans->Get<CakeCollider>().SetDecorate(PictureOf(copy).sprite, copy.Position());
        ShowEffect("Sparkleyellow");
        gameUI->ShowSaveBtn();
    }
    copy.Hide();
}

}  // namespace hall
