/*
 * Makes random mischief with the player's own finger. Misbehave decides whether anything happens
 * and PlayPrank what it is, while Patience says how soon a move is broken off. Both depend on
 * Appetite, a count for each kitchen step that pranks use up; at 0 the monkey leaves the step
 * alone, so that it can be finished. The choices are drawn from the shared random_, so an added or
 * dropped draw changes what follows for the same seed.
 */
#include "play/monkey.h"

#include <climits>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/frame/mini_game_ui.h"
#include "play/player.h"

namespace hall::play {
namespace {

constexpr int kMostPranksAStep = 16;
constexpr int kMostPatience = 200;
/// Most moves are a frame of waiting, so the pranks between them must be rare to last through a step.
constexpr float kIdlePrankChance = 0.03F;
/// Beyond the edge of any screen, and longer than any tool lasts.
constexpr float kFarAway = 12;
constexpr float kLongHold = 13;

// The buttons that random touches keep away from. PlayPrank presses them on purpose, through
// TapHudButton.
bool IsWayOut(const Object* hit) { return hit && (hit->name == "RefreshBtn" || hit->name == "QuitBtn"); }

}  // namespace

int* Monkey::Appetite() {
    const MiniGameUi* ui = Service<Scene>().Find<MiniGameUi>();
    if (!ui) return nullptr;
    // A step already known keeps its count, but the argument is still drawn on each call, which
    // moves random_ on.
    return &appetites_.try_emplace(ui->currentStep, random_.Int(2, kMostPranksAStep)).first->second;
}

int Monkey::Patience() {
    const int* appetite = Appetite();
    // Squared, so that short moves get broken off too.
    const float share = random_.Float(0, 1);
    // A share of 0.5 gives 2 + 50 = 52 frames, not 102. Without a kitchen or an appetite, INT_MAX
    // is in effect never.
    return appetite && *appetite > 0 ? 2 + static_cast<int>(share * share * kMostPatience) : INT_MAX;
}

void Monkey::Misbehave() {
    if (!hand_.IsDown() && !random_.Chance(kIdlePrankChance)) return;
    // The pointer is fetched anew after each prank, since the step may have changed, and a
    // walk-out clears the map it points into. For the same reason the prank is paid for before it
    // is played.
    for (int* appetite = Appetite(); appetite && *appetite > 0; appetite = Appetite()) {
        --*appetite;
        PlayPrank();
        if (random_.Chance(0.5F)) return;
    }
}

void Monkey::PlayPrank() {
    if (walkOutsLeft_ > 0 && random_.Chance(0.01F)) {
        --walkOutsLeft_;
        // Steps that are played again draw a new appetite instead of going on with what was left.
        // This happens once at most, as walkOutsLeft_ starts at 1 and never grows.
        appetites_.clear();
        TapHudButton(random_.Chance(0.7F) ? "RefreshBtn" : "QuitBtn");
        return;
    }
    switch (random_.Int(0, 10)) {
        case 0: hand_.Tap(Somewhere()); break;
        case 1:
        case 2: hand_.Tap(SomethingToTouch()); break;
        case 3: Scribble(); break;
        case 4:
        case 5: UseSecondFinger(); break;
        case 6: LoseFocus(); break;
        case 7: TapHudButton("SaveBtn"); break;
        case 8: Fling(); break;
        case 9: TapTwoThings(); break;
        default: hand_.Wait(random_.Chance(0.2F) ? random_.Float(5, 13) : random_.Float(0, 1)); break;
    }
}

Vec2 Monkey::Somewhere() {
    const Rect view = WorldView();
    while (true) {
        const Vec2 point{random_.Float(view.x, view.Max().x), random_.Float(view.y, view.Max().y)};
        if (!IsWayOut(Service<Canvases>().HitAt(WorldToScreen(point)))) return point;
    }
}

Vec2 Monkey::SomethingToTouch() {
    // The random point gives Pick something to choose even when nothing else qualifies. An object
    // with both a Collider and a ScrollItem enters twice, and so is picked more often.
    std::vector<Vec2> points{Somewhere()};
    const auto consider = [&](const Object& object) {
        if (!object.IsActive() || object.tag == "candy") return;
        const Vec2 point = MiddleOf(object);
        if (WorldView().Contains(point) && !IsWayOut(Service<Canvases>().HitAt(WorldToScreen(point)))) {
            points.push_back(point);
        }
    };
    for (const Object* root : Service<Scene>().Roots()) {
        for (const Collider* collider : root->AllWithin<Collider>()) consider(collider->Self());
        for (const ScrollItem* item : root->AllWithin<ScrollItem>()) consider(item->Self());
        for (const MiniGameUi* ui : root->AllWithin<MiniGameUi>()) consider(ui->SaveButton());
    }
    return random_.Pick(points);
}

void Monkey::Scribble() {
    if (!hand_.IsDown()) hand_.Press(SomethingToTouch());
    for (int strokes = random_.Int(1, 4); strokes > 0; --strokes) {
        const Vec2 to = random_.Chance(0.5F) ? Somewhere() : SomethingToTouch();
        hand_.MoveTo(to, random_.Float(0, 0.6F));
    }
    if (random_.Chance(0.6F)) hand_.Release();
}

// A mouse can leave the window, and a wide window has bars beside the picture.
void Monkey::Fling() {
    if (!hand_.IsDown()) hand_.Press(SomethingToTouch());
    // The target is measured from the world's origin, not from the finger.
    hand_.MoveTo(Direction(random_.Float(0, 360)) * kFarAway, random_.Float(0, 0.5F));
    hand_.Wait(random_.Chance(0.2F) ? kLongHold : 0.3F);
    hand_.Release();
}

void Monkey::TapTwoThings() {
    // The taps below use the hand's own pointer without telling it, so it must let go first. Both
    // presses are queued ahead of both releases, so the touches overlap.
    hand_.Release();
    Input& input = Service<Input>();
    const std::pair<PointerId, Vec2> taps[] = {{finger_, WorldToScreen(SomethingToTouch())},
                                               {finger_ + 1, WorldToScreen(SomethingToTouch())}};
    for (const auto& [finger, at] : taps) input.QueuePress(at, finger);
    for (const auto& [finger, at] : taps) input.QueueRelease(at, finger);
    hand_.Wait(0.1F);
}

void Monkey::UseSecondFinger() {
    if (!hand_.IsDown()) hand_.Press(SomethingToTouch());
    Input& input = Service<Input>();
    const PointerId second = finger_ + 1;

    Vec2 at = WorldToScreen(SomethingToTouch());
    input.QueuePress(at, second);
    hand_.Wait(random_.Float(0, 0.3F));
    if (random_.Chance(0.3F)) {
        at = WorldToScreen(Somewhere());
        input.QueueMove(at, second);
        hand_.Wait(random_.Float(0, 0.3F));
    }
    // The first finger lifts before the second, together with it, or stays.
    const int lift = random_.Int(0, 2);
    if (lift == 0) hand_.Release();
    // With 0, Release has already run a frame before this is queued. With 1, both lifts are queued
    // before the next frame. With 2, the hand keeps holding.
    input.QueueRelease(at, second);
    if (lift == 1) hand_.Release();
    hand_.Wait(random_.Float(0, 0.2F));
}

void Monkey::LoseFocus() {
    Service<Input>().QueueFocus(false);
    hand_.Wait(random_.Float(0, 0.5F));
    Service<Input>().QueueFocus(true);
    hand_.Wait(0);
    // The hand isn't told of the lost focus and may still count its finger as down.
    hand_.Release();
}

void Monkey::TapHudButton(std::string_view path) {
    hand_.Tap(TheOne<MiniGameUi>().Child("CommonUI").Child(path));
    hand_.Wait(0);
}

}  // namespace hall::play
