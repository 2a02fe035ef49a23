/*
 * Plays the customer's side of the counter as a chain of animations, each step starting the next
 * when it ends. A new customer goes through `GeneratePeople`, `Arrive` and `ShowWish`, and a tap
 * on the wish leads to the kitchen. When an order comes back, `Start` puts the same customer at
 * the counter with the photographed food instead. The canvas then calls `GenerateCoin` and later
 * `MovePeople`, and `AfterLeaving` closes the circle with a new customer. `GameData` carries the
 * chosen look and the food from one visit to the next.
 */
#include "screens/demand/demand_world.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_player.h"
#include "engine/render/sprite_renderer.h"
#include "framework/popups/ui_manager.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "kit/pictures.h"
#include "screens/demand/demand_ui.h"
#include "screens/gift/gift_page.h"

namespace hall {
namespace {

constexpr Vec2 kAtCounter{-0.7F, 0};
// The x is the same as at the counter, so the walk up only has to move the y, from -5.2 to 0.
constexpr Vec2 kBelowCounter{-0.7F, -5.2F};
constexpr float kExitX = 6;
constexpr float kWalkUpSeconds = 0.5F;
constexpr float kStretch = 1.01F;
constexpr float kStretchSeconds = 0.3F;
constexpr float kLeaveSeconds = 1;

/// The bounds of a random number.
struct Between {
    float least;
    float most;

    float Draw() const { return RandomFloat(least, most); }
};

constexpr int kFewestCoins = 3;
constexpr int kMostCoins = 5;
constexpr float kCoinY = -2.3F;
constexpr Between kCoinX{0.6F, 1.6F};
constexpr Between kCoinScale{0.7F, 1};
// The slowest coin takes 1 second to pop and 1.5 to fly, which just fits the 2.5 seconds that the
// canvas waits before it sends the customer off.
constexpr Between kCoinPopSeconds{0.5F, 1};
constexpr Between kCoinFlightSeconds{1, 1.5F};
constexpr float kVanished = 0.01F;

/// How a food's photograph stands on the counter.
struct Serving {
    std::string_view food;
    float y;
    float growth = 1;
    /// Shown at scale 1, whatever the template and the screen.
    bool unscaled = false;
};

constexpr Serving kServings[] = {
    {"cake", -0.85F},
    {"donuts", -1.75F},
    {"juice", -1.2F},
    {"popsicle", -1.75F},
    {.food = "pizza", .y = -2.2F, .unscaled = true},
    {"bubble", -1.0F},
    {"hotdog", -2.0F},
    {.food = "burger", .y = -1.5F, .growth = 1.2F},
    {.food = "ice", .y = -1.4F, .growth = 1.2F},
    {"milk", -1.1F},
    {"taco", -1.4F},
    {"coffee", -1.75F},
};

}  // namespace

void demandsceneC::Describe(Schema<demandsceneC>& schema) {
    schema.Handler("DemandSpriteClick", &demandsceneC::DemandSpriteClick);
}

void demandsceneC::Start() {
    GameContainer::Start();
    gameUI = uiContainer->Get<UI_demandscene>();
    const GameData& data = GameData::Instance();
    if (data.gameComplete || data.issecond) {
        ShowServedCustomer();
    } else {
        GeneratePeople();
    }
}

// The result depends on `choosePeople` at the time of the call, so the old look must be hidden
// before a new number is drawn.
Object& demandsceneC::Look() const { return Child(Text("cPeople/root/", GameData::Instance().choosePeople)); }

void demandsceneC::GeneratePeople() {
    GameData& data = GameData::Instance();
    // This player works on the same root that `Arrive` stretches, so it rests until `ShowWish`
    // starts it again.
    Self().Get<TweenPlayer>("cPeople/root").Pause();
    Sounds().PlaySound("jingle");
    // The picture is set while the customer is still below the counter; `ShowWish` reveals it. For
    // cake it is "bubble_cake".
    SetPicture(Child("cPeople/demand"), "bubble_", data.gameType);

    Look().Hide();
    data.choosePeople = RandomInt(1, kCustomerCount);
    Look().Show();
    // It may be the very look that has just left with a smile.
    Look().Get<Animator>("face").Play("idle");

    Object& customer = Child("cPeople");
    customer.SetLocalPosition(kBelowCounter);
    tween::LocalMoveY(customer, kAtCounter.y, kWalkUpSeconds).Eased(Ease::Linear).Then(this, &demandsceneC::Arrive);
}

void demandsceneC::Arrive() {
    Look().Child("hands").Show();
    tween::ScaleY(Child("cPeople/root"), kStretch, kStretchSeconds).Yoyo(2).Then(this, &demandsceneC::ShowWish);
}

void demandsceneC::ShowWish() {
    Child("cPeople/demand").Show();
    Sounds().PlaySound("bubble");
    Self().Get<TweenPlayer>("cPeople/root").Play();
}

void demandsceneC::DemandSpriteClick() {
    Sounds().PlayUIButtonSound();
    GameData& data = GameData::Instance();
    data.ResetGameData();
    // With this off, `BookOrder` moves on to the next level when the order is paid.
    data.isChooseLevel = false;
    data.currentlevel = data.GetGameLevel();
    GoToWork(data.gameType);
}

void demandsceneC::ShowServedCustomer() {
    // No new look is drawn here, so the customer who ordered is the one who is served.
    Look().Show();
    Look().Child("hands").Show();
    Child("cPeople").SetLocalPosition(kAtCounter);

    const GameData& data = GameData::Instance();
    Object& food = Child("targetfood");
    PictureOf(food).sprite = data.foodSprite;
    // The photograph has the screen's pixels; this brings it back to the size of the art.
    if (data.designScale > 0) food.SetLocalScale(food.LocalScale().x / data.designScale);
    // This must follow the scaling above, because the growth multiplies its result: a burger at
    // 0.5 ends at 0.5 * 1.2 = 0.6. An unscaled food drops that result and is shown at 1.
    SetCompleteSpritePos();
}

void demandsceneC::SetCompleteSpritePos() {
    const auto* serving = std::ranges::find(kServings, GameData::Instance().gameType, &Serving::food);
    // A food without an entry keeps the template's position and the scale it has by now.
    if (serving == std::end(kServings)) return;
    Object& food = Child("targetfood");
    food.SetLocalPosition({0, serving->y});
    food.SetLocalScale(serving->unscaled ? Vec2{1, 1} : food.LocalScale() * serving->growth);
}

void demandsceneC::GenerateCoin() {
    for (int left = RandomInt(kFewestCoins, kMostCoins); left > 0; --left) {
        // The coins are copies of "coin/1" placed beside it, and are shown one by one because the
        // original's own state is not relied on.
        Object& coin = Child("coin/1").Copy(&Child("coin"));
        coin.Show();
        coin.SetLocalPosition({kCoinX.Draw(), kCoinY});
        const float scale = kCoinScale.Draw();
        tween::Scale(coin, scale, kCoinPopSeconds.Draw()).Then(this, [this, &coin] { FlyToBalance(coin); });
    }
}

void demandsceneC::FlyToBalance(Object& coin) {
    const float seconds = kCoinFlightSeconds.Draw();
    // Both tweens share one duration, so the coin has shrunk to almost nothing just as it reaches
    // the balance, where the move destroys it.
    tween::Scale(coin, kVanished, seconds).Eased(Ease::InCubic);
    tween::Move(coin, uiContainer->Child("GoldNum/pos").Position(), seconds).Then(&coin, &Object::Destroy);
}

void demandsceneC::ChangePeopleFacial() {
    // Stars are rounded up here but down on the result page, so a customer can smile at a score
    // just short of the full one.
    if (StarsRoundedUp(GameData::Instance().starNum) < kMostStars) return;
    Look().Get<Animator>("face").CrossFade("happy", kAtOnce);
}

void demandsceneC::MovePeople() {
    ChangePeopleFacial();
    Sounds().PlaySound("leave");
    Child("targetfood").Hide();
    // `Arrive` shows the hands again once the next customer stands at the counter.
    Look().Child("hands").Hide();
    tween::LocalMoveX(Child("cPeople"), kExitX, kLeaveSeconds)
        .Eased(Ease::InExpo)
        .Then(this, &demandsceneC::AfterLeaving);
}

void demandsceneC::AfterLeaving() {
    // `gift` is null both when no gift is due and when its page didn't open. Either way the next
    // customer comes at once, so the counter is never left empty for want of a page to close.
    unlockfood* gift = unlockfood::IsDue() ? UIManager::Instance().ShowUnlockPage(uiContainer.Get()) : nullptr;
    if (gift) {
        gift->onClosed.Add(this, &demandsceneC::GeneratePeople);
    } else {
        GeneratePeople();
    }
}

}  // namespace hall
