#include "games/savoury/bubble_tea/bubble_tea_world.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "games/frame/vessel.h"
#include "games/frame/world_face.h"
#include "games/savoury/bubble_tea/bubble_tea_ui.h"
#include "kit/cues.h"
#include "kit/pictures.h"

namespace hall {
namespace {

/// Vanilla, honey, chocolate and caramel.
constexpr std::array sauceColor{Color::Bytes(255, 236, 148), Color::Bytes(255, 195, 13), Color::Bytes(110, 48, 10),
                                Color::Bytes(218, 137, 64)};
/// Jasmine, cherry and mint: as they are poured, and mixed with syrup and milk.
constexpr std::array teaColor{Color::Bytes(225, 252, 152), Color::Bytes(223, 66, 30), Color::Bytes(162, 239, 43)};
constexpr std::array mixColor{Color::Bytes(182, 126, 60), Color::Bytes(225, 223, 161), Color::Bytes(208, 238, 65)};
constexpr Color kMilkStream = Color::Bytes(255, 255, 255, 200);

enum DrinkLayer { kSyrup = 1, kTea, kMilk };
/// By layer: where each must be filled to, and the top of that band, above which it spills.
constexpr std::array kTargets{-2.4F, 0.9F, 0.75F};
constexpr std::array kLimits{-2.3F, 1.0F, 0.85F};

constexpr float kMachineDownY = 5.29F;
constexpr float kMachineUpY = 12.64F;
constexpr float kMachineSeconds = 0.5F;

constexpr float kPieceInterval = 0.3F;
constexpr float kLongestRain = 8;
constexpr float kSmallestPiece = 0.7F;
constexpr Vec2 kInSpout{0, 2.2F};
/// Sideways speed. Round pieces that all fell dead straight would stand in a tower.
constexpr float kScatter = 0.9F;
/// Floating pieces spread over the whole surface.
constexpr float kFloaterScatter = 2.2F;
/// Where floating pieces stop, in the holder of the pieces: about the surface, well under the rim, and above the floor
/// that catches any that are missed.
constexpr float kDeepestFloat = 0.5F;
constexpr float kShallowestFloat = 0.85F;

constexpr float kMixSeconds = 0.8F;
/// Thin enough for the ice to show through.
constexpr float kMixedCrestOpacity = 0.4F;

/// A layer's surface once more, drawn in front of the toppings so that it can be seen to rise.
SpriteRenderer& CrestOf(const Object& layer) { return PictureOf(layer.Child("crest")); }

}  // namespace

void bubblegameC::Start() {
    MiniGameWorld::Start();
    cupTrans = Child("cup");
    gameUI = uiContainer->Get<UI_bubblegame>();
    machine_ = Self().Get<LayerPour>("ingregame/machine");
    machine_->onFilled.Add(this, &bubblegameC::LayerFilled);
    machine_->onSpilled.Add(this, &bubblegameC::ResetGame);
    machine_->limits = {kLimits.begin(), kLimits.end()};
}

Tween bubblegameC::MoveMachine(float y) {
    tween::Kill(machine_->Self());
    return tween::LocalMoveY(machine_->Self(), y, kMachineSeconds);
}

Tween bubblegameC::PutMachineAway() {
    canGenerateIngre = false;
    pattering_.Stop();
    return MoveMachine(kMachineUpY);
}

// Toppings and ice.

void bubblegameC::SetIngreNum(int topping) {
    SetPicture(machine_->Child("window"), "bubble_ui_ingre", topping);
    RainPieces(Text("bubble_ingre", topping), "putbubble");
}

void bubblegameC::SetDecorNum(int decoration) {
    SetPicture(machine_->Child("window"), "bubble_ui_decor", decoration);
    machine_->Child("open").Hide();
    cupTrans->Child("afloat").Show();
    floating_ = true;
    RainPieces(Text("bubble_decor", decoration), "pourice");
}

void bubblegameC::RainPieces(const std::string& picture, std::string sound) {
    totalTimer = 0;
    SetPicture(Child("ingregame/singleingre"), picture);
    MoveMachine(kMachineDownY).Then(this, [this, sound = std::move(sound)] {
        canGenerateIngre = true;
        pattering_.Start(sound);
    });
}

void bubblegameC::Update() {
    SettleFloaters();
    if (!canGenerateIngre) return;
    if (TickOver(timer, kPieceInterval)) GenerateIngre();
    totalTimer += FrameTime();
    if (totalTimer >= kLongestRain) gameUI->SaveBtnClick();
}

void bubblegameC::GenerateIngre() {
    Object& piece = Child("ingregame/singleingre").Copy(&cupTrans->Child("allingre"));
    piece.SetLocalScale(RandomFloat(kSmallestPiece, 1));
    piece.SetLocalPosition(kInSpout);
    piece.Show();
    const float scatter = floating_ ? kFloaterScatter : kScatter;
    piece.Get<RigidBody>().velocity = {RandomFloat(-scatter, scatter), 0};
    if (floating_) floaters_.push_back({piece, RandomFloat(kDeepestFloat, kShallowestFloat)});
}

void bubblegameC::SettleFloaters() {
    std::erase_if(floaters_, [](const Floater& floater) {
        if (!floater.piece) return true;
        Object& piece = *floater.piece;
        if (piece.LocalPosition().y > floater.depth) return false;
        piece.Get<RigidBody>().Stop();
        auto& collider = piece.Get<Collider>();
        collider.isTrigger = true;
        collider.Refit();
        return true;
    });
}

// Syrup, tea and milk.

void bubblegameC::SetchooseSauce(int syrup) {
    SetPicture(machine_->Child("window"), "bubble_sauce", syrup);
    machine_->Child("open").Show();
    PreparePour(kSyrup, sauceColor.at(syrup - 1), "bubblesauceTip");
}

void bubblegameC::SetChooseTea(int tea) {
    SetPicture(machine_->Child("window"), "bubble_tea", tea);
    finalColor = mixColor.at(tea - 1);
    PreparePour(kTea, teaColor.at(tea - 1), "bubbleteaTip");
}

void bubblegameC::SetMilk() {
    SetPicture(machine_->Child("window"), "bubble_milk");
    PreparePour(kMilk, kWhite, "bubblemilkTip");
    machine_->TintStream(kMilkStream);
}

void bubblegameC::PreparePour(int layer, Color color, std::string tip) {
    machine_->Prepare(layer, kTargets.at(layer - 1), color, cupTrans->Child(Text("line/", layer)));
    CrestOf(machine_->LayerAt(layer)).color = color;
    MoveMachine(kMachineDownY).Then(this, [this, tip = std::move(tip)] {
        Object& button = machine_->Child("open");
        machine_->Arm();
        button.Get<TweenPlayer>().Play();
        ShowTapTip(tip, button);
    });
}

void bubblegameC::LayerFilled() {
    gameUI->ShowSaveBtn();
    showFacial(Reaction::Right);
    ShowEffect("heart");
}

void bubblegameC::ResetGame() {
    showFacial(Reaction::Wrong);
    Sounds().PlaySound("refresh");
    Wobble(*cupTrans).Then(this, &bubblegameC::EmptyCup);
}

void bubblegameC::EmptyCup() {
    machine_->Child("open").Hide();
    machine_->Self().SetLocalPosition({0, kMachineUpY});
    cupTrans->Child("allingre").DestroyChildren();
    machine_->Empty();
    for (const Object* layer : machine_->Layers()) {
        PictureOf(*layer).color = kWhite;
        CrestOf(*layer).color = kTransparent;
    }
    gameUI->RestartGame();
}

void bubblegameC::showFacial(Reaction reaction) {
    ShowWorldFace(Child("ingregame/facial"), reaction, *gameUI->commonfacial);
}

void bubblegameC::SetCupMixColor() {
    for (const int number : {kSyrup, kTea, kMilk}) {
        const Object& layer = machine_->LayerAt(number);
        tween::Tint(PictureOf(layer), finalColor, kMixSeconds);
        // Only the top of the drink is left as a surface.
        tween::Tint(CrestOf(layer), finalColor.WithAlpha(number == kMilk ? kMixedCrestOpacity : 0), kMixSeconds);
    }
    Sounds().PlaySound("stir");
    Swirl(*cupTrans).Then(gameUI.Get(), &UI_bubblegame::OfferIce);
}

// The straw.

void bubblegameC::ChangeStraw(int straw) { PutInStraw(*cupTrans, "bubble_straw", straw); }

void bubblegameC::Savebubble() {
    AimCameraAt(cupTrans->Child("shotArea"));
    Serve(Photograph());
}

}  // namespace hall
