/*
 * Builds the pizza on the table stage by stage, from kneading the dough to closing the box. Flat
 * dough leads on to the ketchup by itself; after that UI_pizzagame calls the methods that open the
 * next stage, and the world calls ShowSaveBtn when the player may move on. At the end of a stage
 * the camera bakes what was added into a layer of pizzaTrans, so that the loose parts can be
 * hidden. ShowCutGame finally flattens those layers into one picture, which is cut and boxed.
 */
#include "games/savoury/pizza/pizza_world.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/tween_player.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "framework/timers/schedule_manager.h"
#include "games/savoury/pizza/pizza_cutter.h"
#include "games/savoury/pizza/pizza_ui.h"
#include "kit/cues.h"
#include "kit/drag/sprite_drag.h"
#include "kit/painter/finger_painting.h"
#include "kit/pictures.h"
#include "kit/touch/sprite_touch.h"

namespace hall {
namespace {

constexpr Vec2 kDoughWobble{0.2F, 0.2F};
constexpr float kSecondsPerDough = 1.5F;
// The dough starts at picture 1, so it takes three changes to reach 4, or about 4.5 seconds of
// kneading at 1.5 seconds each.
constexpr int kFlatDough = 4;
constexpr Vec2 kDoughAtRest{0, 0.1F};

constexpr const char* kCanvas = "ketchupgame/ketchup/drawCon";
/// From the finger to the bottle's nozzle, in pixels of the design screen.
constexpr Vec2 kNozzleOffset{-50, 50};
constexpr float kBottleSeconds = 12;
constexpr float kBottleFadeSeconds = 0.5F;
constexpr float kSplutterSeconds = 0.1F;

constexpr Vec2 kOnSpoon{-0.2F, 0.5F};
constexpr float kLandsBelowTap = 0.2F;
constexpr float kFallSeconds = 0.2F;
constexpr float kSpoonBackSeconds = 0.3F;
constexpr int kToppingOrder = 41;
/// A child taps fast, and bursts of full size would hide the pizza.
constexpr float kPopSize = 0.36F;

constexpr const char* kBrowningLayers[] = {"bake", "cheesebake", "ripebake"};
/// Small enough that a ring of the box's floor shows all round the crust.
constexpr float kBoxedScale = 0.84F;

}  // namespace

void pizzagameC::Describe(Schema<pizzagameC>& schema) {
    schema.Inherit<MiniGameWorld>().Handler("PizzaSpriteClick", &pizzagameC::PizzaSpriteClick);
}

void pizzagameC::Start() {
    MiniGameWorld::Start();
    PictureOf(Child("BG/nearTable")).sprite = PictureOf(Child("BG")).sprite;
    gameUI = uiContainer->Get<UI_pizzagame>();
    pizzaTrans = Child("pizza");
    // Read before a tap can move the spoon, because PizzaSpriteClick sends it back to this place.
    spoonRest_ = Child("decorgame/clickPizza/spoon").LocalPosition();
    Self().Get<ScribblePeopleTest>(kCanvas).Init(kNozzleOffset);

    Dough().Get<SpriteDrag>().Listen(this, &pizzagameC::doughBeginDrag, &pizzagameC::doughDrag,
                                     &pizzagameC::doughEndDrag);
    Bottle().Get<SpriteDrag>().Listen(this, &pizzagameC::ketchupBeginDrag, &pizzagameC::ketchupDrag,
                                      &pizzagameC::ketchupEndDrag);
}

// The dough.

void pizzagameC::ShowDoughTip() {
    hintsKneading_ = true;
    // If the player is already kneading when the tip is due, the hand stays hidden, and
    // doughEndDrag brings it out if the dough is not flat by then.
    Finger().SetActive(!Dough().Get<SpriteDrag>().isDragging());
}

void pizzagameC::doughBeginDrag() {
    kneading_.Start();
    Finger().Hide();
}

void pizzagameC::doughEndDrag() {
    kneading_.Stop();
    // A tap or a short rub leaves the dough as it was, so the hand comes back to show what it wants.
    if (hintsKneading_ && completedoughNum < kFlatDough) Finger().Show();
}

void pizzagameC::doughDrag() {
    // The dough may only wobble under the finger: dragged to (0.5, -0.1), it is put back to (0.2,
    // -0.1).
    Dough().SetLocalPosition(Clamp(Dough().LocalPosition(), -kDoughWobble, kDoughWobble));
    if (!TickOver(timer, kSecondsPerDough)) return;
    SetPicture(Dough(), "pizza_dough", ++completedoughNum);
    if (completedoughNum == kFlatDough) ShowKetchupGame();
}

// The ketchup.

void pizzagameC::ShowKetchupGame() {
    // The finger is still down when the dough turns flat, so the sound is stopped here and not
    // left to doughEndDrag.
    kneading_.Stop();
    Sounds().PlayRightSound();
    Child("doughgame/line").Hide();
    Child("ketchupgame").Show();
    Dough().Get<SpriteDrag>().SetEnabled(false);
    Dough().SetLocalPosition(kDoughAtRest);
    ShowEffect("BlinHeart");
    ShowSwipeTip("pizzaketchGameTip", Bottle(), kLeftwards);
}

// Keeps the drawing and its sound in step. The scale is read anew at each call, so a resized
// window is picked up by the next stroke; at a scale of 1.5 the offset is (-75, 75).
void pizzagameC::SetSquirting(bool on) {
    auto& canvas = Self().Get<ScribblePeopleTest>(kCanvas);
    // The bottle grows with the window, and the ketchup must still come out of its nozzle.
    canvas.drawoffset = kNozzleOffset * Service<Screen>().Scale();
    canvas.SetEnabled(on);
    if (on) {
        squirting_.Start();
    } else {
        squirting_.Stop();
    }
}

void pizzagameC::ketchupBeginDrag() {
    Bottle().Get<TweenPlayer>().Pause();
    SetSquirting(true);
}

void pizzagameC::ketchupDrag() {
    // The time adds up over all strokes: three drags of 4 seconds empty the bottle just as one of
    // 12 does. Once it is empty, Save appears without waiting for the finger to lift.
    ketchuptotalTimer += FrameTime();
    if (ketchuptotalTimer < kBottleSeconds) return;
    SetSquirting(false);
    Bottle().Get<SpriteDrag>().SetEnabled(false);
    for (SpriteRenderer* part : Bottle().AllWithin<SpriteRenderer>()) tween::Fade(*part, 0, kBottleFadeSeconds);
    gameUI->ShowSaveBtn();
}

void pizzagameC::ketchupEndDrag() {
    SetSquirting(false);
    Bottle().Get<TweenPlayer>().Play();
    Bottle().Child("bg").Show();
    ScheduleManager::Schedule({this, &pizzagameC::HideSplutter}, kSplutterSeconds);
    // One stroke is enough to go on; the bottle need not be emptied.
    gameUI->ShowSaveBtn();
}

// The toppings.

void pizzagameC::Showdecorgame() {
    // Another finger may still be on the bottle.
    SetSquirting(false);
    // The sauce is baked while the dough and ketchup stages are still on show, since the camera
    // can't picture what is hidden. Only then does pizzaTrans take their place.
    Object& sauced = pizzaTrans->Child("ketchup");
    AimCameraAt(sauced);
    Bake(sauced);
    Child("ketchupgame").Hide();
    Child("doughgame").Hide();
    Child("decorgame").Show();
    pizzaTrans->Show();
}

void pizzagameC::SetChooseDecor(int topping) {
    Object& tapArea = Child("decorgame/clickPizza");
    ShowTapTip("pizzaDecorTip", tapArea);
    // PizzaSpriteClick copies this picture for each piece it drops, so a new choice changes the
    // pieces still to come and not those already laid.
    SetPicture(tapArea.Child("spoon/main"), "pizza_decor", topping);
    tapArea.Show();
}

void pizzagameC::PizzaSpriteClick(SpriteTouch& touch) {
    // Taps are ignored until the piece has landed, so that two falls never share the spoon.
    touch.SetEnabled(false);
    Sounds().PlaySound("putdecor");
    const Vec2 tap = ScreenToWorld(Service<Input>().Position());
    ShowEffect("boom", tap, kPopSize);
    Object& spoon = touch.Child("spoon");
    // The last tap may still be sending the spoon back to its rest, and that motion would pull it
    // away from the new spot.
    tween::Kill(spoon);
    spoon.SetPosition(tap);
    spoon.Child("bg").Show();

    Object& toppings = Child("decorgame/alldecor");
    Object& piece = spoon.Child("main").Copy(&toppings);
    // The piece was copied from the spoon, so its layer, scale and sorting are set afresh to suit
    // a topping.
    piece.layer = toppings.layer;
    piece.SetLocalScale(1);
    // For a tap at (1, 2) the piece starts at (0.8, 2.5) and falls straight down to a height of
    // 1.8.
    piece.SetPosition(tap + kOnSpoon);
    PictureOf(piece).sortingLayer = SortingLayer::Default;
    // The first piece gets order 42, the next 43, so a later topping lies on top of an earlier
    // one.
    PictureOf(piece).order = kToppingOrder + ++totaldecorNum;
    // Emptied, the spoon goes back to the pizza's edge, so that it never hides what it has laid.
    tween::MoveY(piece, tap.y - kLandsBelowTap, kFallSeconds).Then(&touch, [this, &touch] {
        Object& spoon = touch.Child("spoon");
        spoon.Child("bg").Hide();
        tween::LocalMove(spoon, spoonRest_, kSpoonBackSeconds);
        touch.SetEnabled(true);
    });
    gameUI->ShowSaveBtn();
}

// The cheese and the oven.

void pizzagameC::ShowCheeseGame() {
    AimCameraAt(*pizzaTrans);
    // The loose pieces live under "decorgame", so they must be baked into the "decor" layer before
    // that stage is hidden.
    Bake(pizzaTrans->Child("decor"));
    pizzaTrans->Child("decor").Show();
    Child("decorgame").Hide();
    Child("cheesegame").Show();
    ShowSwipeTip("pizzaCheeseGameTip", Child("cheesegame/cheese"), kLeftwards);
}

void pizzagameC::ShowFryGame() {
    Object& shreds = pizzaTrans->Child("cheese");
    Bake(shreds);
    shreds.Show();
    Child("cheesegame").Hide();
    Child("frygame").Show();
    baking_.Start();

    // The picture keeps pace with the bar. The browning layers fade in and the raw shreds fade out
    // until the final point, and only then does the burnt layer begin. With 6 seconds to that
    // point and 4 after it, the pizza is done at 6 and fully burnt at 10.
    const float untilDone = gameUI->progress->GetFinalPointTime();
    LogDebug(untilDone, "---------------");
    for (const char* layer : kBrowningLayers) tween::Fade(PictureOf(pizzaTrans->Child(layer)), 1, untilDone);
    tween::Fade(PictureOf(shreds), 0, untilDone).Then(this, [this] {
        tween::Fade(PictureOf(pizzaTrans->Child("burnt")), 1, gameUI->progress->GetLeftPointTime());
    });
}

// The cuts and the box.

void pizzagameC::ShowCutGame(int lines) {
    baking_.Stop();
    CameraLayers() = {"shot"};
    Object& baked = Child("cutgame/cutpizza");
    // Pictures the pizza exactly as brown as it was when Save was tapped, so it has to come before
    // the layers are hidden. The mask below takes the same new picture.
    BakeSolid(baked);
    baked.Get<SpriteMask>().sprite = PictureOf(baked).sprite;
    // Save may come before the browning is over, so fades can still be running on these layers.
    for (SpriteRenderer* layer : pizzaTrans->AllWithin<SpriteRenderer>()) tween::Kill(layer);
    Child("frygame").Hide();
    pizzaTrans->Hide();

    // The cutter gets its lines before the stage is shown, so the first one is in place when the
    // player can swipe.
    Self().Get<pizzacutgame>("cutgame").SetTotalLine(lines);
    Child("cutgame").Show();
    ShowDragTip("pizzacutgameTip", Child("cutgame/tipbegin"), Child("cutgame/tipend").Position());
}

void pizzagameC::MakeRoomForBox() {
    // The cuts shrink with the pizza, so that they stay where they were made.
    for (const char* part : {"cutgame/cutpizza", "cutgame/allline"}) {
        Object& piece = Child(part);
        // Multiplies the scale the part already has: 1.5 becomes 1.26. A second call would shrink
        // it again.
        piece.SetLocalScale(piece.LocalScale() * kBoxedScale);
    }
}

void pizzagameC::SetChooseBox(int box) {
    Sounds().PlayChooseSound();
    SetPicture(Child("boxgame/box"), "pizza_box", box);
    Child("boxgame").Show();
    Child("board").Hide();
}

void pizzagameC::SavePizza() {
    // The closed box is found by name: a picture called "pizza_box3" leads to "pizza_box3_1". If
    // no box or no closed picture is found, Serve is given null.
    const SpritePtr& box = PictureOf(Child("boxgame/box")).sprite;
    const TexturePtr closed = box ? ResourecesSearcher::Instance().GetTexture2D(box->name + "_1") : nullptr;
    // A copy, because the picture outlives this screen's archives.
    Serve(closed ? Sprite::FromTexture(std::make_shared<Texture>(closed->Read())) : nullptr);
}

}  // namespace hall
