// How the player gets from screen to screen, and through an order.

#include <algorithm>
#include <climits>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_scroll.h"
#include "framework/platform/stand_in/advert_card.h"
#include "framework/progress/game_data.h"
#include "play/player.h"
#include "play/recipes.h"

namespace hall::play {
namespace {

// 54,000 frames. CookUntil adds this to the frame count at its start, so a second call gets a full
// allowance again.
constexpr int kMostFramesAnOrder = 15 * 60 * 60;
constexpr float kLongestWait = 30;

Object* AdvertCardUp() { return Service<Scene>().FindObject(AdvertCard::kObjectName); }

/// The first showing button with one of the names, or null.
Object* FindButton(std::initializer_list<std::string_view> names) {
    // The order of the scene decides, not the order of the names: with two of the named buttons
    // showing, the one met first in the roots wins.
    for (const Object* root : Service<Scene>().Roots()) {
        for (const Button* button : root->AllWithin<Button>()) {
            if (button->IsRunning() && std::ranges::count(names, button->Self().name) > 0) return &button->Self();
        }
    }
    return nullptr;
}

}  // namespace

void Player::AwaitScene(const std::string& scene) {
    const auto isUp = [&] {
        // An advert can come up during the wait, so it is dealt with inside the polled condition,
        // before the scene is tested.
        if (AdvertCardUp()) SitThroughAdvert();
        return run_.IsAt(scene);
    };
    if (!hand.WaitUntil(isUp, kLongestWait)) throw Fault("The player did not get to ", scene);
    hand.Wait(kFrameSeconds);
}

void Player::TapButton(const std::string& name) {
    // The wait only tells that the button exists. The other overload then has a time limit of its
    // own for getting it within reach.
    if (!hand.WaitUntil([&] { return FindButton({name}) != nullptr; }, kLongestWait)) {
        throw Fault("The player found no button \"", name, "\"");
    }
    TapButton(*FindButton({name}));
}

void Player::TapButton(Ref<Object> button) {
    const auto isInReach = [&] {
        if (CanHit(*button)) return true;
        if (button->FindUpwards<UiScroll>()) {
            // Dragging from `half` to `-half` moves the list by the button's whole distance from
            // the middle. A button at y = -4 gives -2, so the finger goes up by 4. One at -10 is
            // capped at -3, and later polls do the rest.
            const float half = std::clamp(MiddleOf(*button).y / 2, -3.0F, 3.0F);
            hand.Drag({0, half}, {0, -half});
            hand.Wait(0.6F);
        }
        return false;
    };
    if (!hand.WaitUntil(isInReach, kLongestWait)) throw Fault("The player could not reach ", button->Path());
    hand.Tap(*button);
}

void Player::SitThroughAdvert() {
    const Ref<Object> card = AdvertCardUp();
    // The card may go away while it is watched. The reference then turns null, which ends the wait
    // and skips the tap.
    hand.WaitUntil([&] { return !card || card->Child("card/done").IsActive(); });
    if (card) hand.Tap(card->Child("card/close"));
    hand.Wait(0.2F);
}

void Player::GoToCounter(const std::string& food) {
    if (run_.IsAt("demandscene")) {
        // The right counter is already open. From any other counter the way leads back through the
        // trucks.
        if (GameData::Instance().gameType == food) return;
        TapButton("QuitBtn");
    } else if (!run_.IsAt("choosecar")) {
        AwaitScene("start");
        TapButton("PlayBtn");
    }
    AwaitScene("choosecar");
    BrowseTrucks();
    TapButton(food);
    AwaitScene("demandscene");
}

void Player::BrowseTrucks() {
    constexpr float kSwipe = 2.5F;
    const UiScroll& list = Service<Scene>().FindObject("Rect")->Get<UiScroll>();
    // At most three seconds. A list that still moves after that holds nothing up, as the result is
    // not used.
    const auto settle = [&] { hand.WaitUntil([&] { return list.Velocity() == Vec2{}; }, 3); };
    // Up the screen in two flicks, to the trucks further down; then back with a slow drag and a flick.
    for (int flick = 0; flick < 2; ++flick) {
        // Five units in 0.15 seconds, let go at full speed, so the list runs on by itself. The
        // later drag covers the same way in 0.8 seconds.
        hand.Press({0, -kSwipe});
        hand.MoveTo({0, kSwipe}, 0.15F);
        hand.Release();
        settle();
    }
    Look("trucks");
    hand.Drag({0, kSwipe}, {0, -kSwipe}, 0.8F);
    hand.Press({0, kSwipe});
    hand.MoveTo({0, -kSwipe}, 0.15F);
    hand.Release();
    settle();
}

// CookUntil also comes here when the kitchen has been left in the middle of an order, so it starts
// by waiting for the counter.
void Player::TakeOrder() {
    AwaitScene("demandscene");
    if (!hand.WaitUntil([this] { return Sees("cPeople/demand"); })) throw Fault("No customer came");
    hand.Wait(0.5F);
    hand.Tap(World("cPeople/demand"));
    AwaitScene(GameData::Instance().gameType);
}

void Player::Cook() {
    CookUntil([] { return GameData::Instance().gameComplete; });
}

void Player::CookUntil(const std::function<bool()>& isDone) {
    const std::string food = GameData::Instance().gameType;
    const int lastFrame = frames_ + kMostFramesAnOrder;
    AwaitScene(food);
    // The condition is asked once per pass, so it is never tested halfway through a move.
    while (!isDone()) {
        if (AdvertCardUp()) {
            SitThroughAdvert();
        } else if (!run_.IsAt(food)) {
            TakeOrder();  // the monkey has walked out
        } else if (frames_ > lastFrame) {
            Look("stuck");
            throw Fault("The player is stuck in the step \"", Ui<MiniGameUi>().currentStep, "\"");
        } else {
            MakeMove();
        }
    }
}

void Player::MakeMove() {
    inMove_ = true;
    screenOfMove_ = run_.UiRoot();
    patience_ = monkey_ ? monkey_->Patience() : INT_MAX;
    try {
        RecipeFor(GameData::Instance().gameType)(*this);
        // Some recipes return without touching anything. Without this frame, CookUntil would then
        // go round for ever while the game stands still.
        hand.Wait(kFrameSeconds);
    } catch (const BrokenOff&) {
        // The next move starts from whatever the screen shows then.
    }
    inMove_ = false;
    if (monkey_ && !GameData::Instance().gameComplete) monkey_->Misbehave();
    // A move that was broken off can leave the finger down, and the next one has to start with it
    // up.
    hand.Release();
}

void Player::CollectResult() {
    AwaitScene("demandscene");
    bool looked = false;
    const auto nextCustomerIsHere = [&] {
        if (run_.IsAt("demandscene") && Sees("cPeople/demand")) return true;
        const Ref<Object> button = FindButton({"NoBtn", "nextBtn", "RestartBtn", "CollectBtn"});
        if (button && CanHit(*button)) {
            // `std::exchange` gives back the old value, so the first button tapped is marked
            // "counter" and later ones "gift".
            Look(std::exchange(looked, true) ? "gift" : "counter");
            hand.Tap(*button);
            hand.Wait(1);
        }
        if (AdvertCardUp()) SitThroughAdvert();
        return false;
    };
    if (!hand.WaitUntil(nextCustomerIsHere, kLongestWait)) throw Fault("No customer came after the result");
}

}  // namespace hall::play
