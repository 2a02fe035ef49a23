/*
 * Shows a gift box that rocks, opens and lets its item rise, and then waits for the player to
 * collect it. `Start` begins a chain in which each animation calls the next step, `OpenBox` and
 * then `ShowItem`, which brings up the collect button. The item's name in `GameData` picks its
 * picture and is also the settings key that marks it as collected.
 */
#include "screens/gift/gift_page.h"

#include "engine/motion/tween.h"
#include "engine/system/settings_store.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/popups/ui_manager.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr float kRockDegrees = -15;
constexpr float kRockSeconds = 0.25F;
constexpr int kRockLoops = 4;
constexpr float kSettleSeconds = 0.3F;
constexpr float kRiseY = 200;
constexpr float kRiseSeconds = 0.5F;

}  // namespace

// Null means that there is no page to wait for, either because the popup didn't open or because it
// had to be destroyed again.
unlockfood* UIManager::ShowUnlockPage(Object* canvas) {
    Object* popup = OpenPopup(canvas, "UnLockPage", "Reward");
    if (!popup) return nullptr;
    // Without its class the gift could never be collected, and the next customer would never come.
    auto* page = popup->TryGet<unlockfood>();
    if (!page) {
        LogError("The template UnLockPage has no unlockfood");
        popup->Destroy();
    }
    return page;
}

void unlockfood::Describe(Schema<unlockfood>& schema) {
    schema.Handler("collectbtnClick", &unlockfood::collectbtnClick);
}

// An empty name means that there is no gift. The setting becomes 1 in `collectbtnClick`, so an
// item that was shown but not collected is still due.
bool unlockfood::IsDue() {
    const std::string& item = GameData::Instance().rewardFood;
    return !item.empty() && Settings().GetInt(item) != 1;
}

void unlockfood::Start() {
    Sounds().PlaySound("unlockpop");
    SetWording(Child("txt"), "unlocked");
    SetWording(Child("CollectBtn/txt"), "Collect");
    SetImage(Child("box/main"), GameData::Instance().rewardFood + "_b");

    // The last turn brings the box back to 0 degrees, so that it stands level when the cover goes.
    Object& box = Child("box");
    Sequence(this)
        .Append(tween::Rotate(box, kRockDegrees, kRockSeconds).Yoyo(kRockLoops))
        .Append(tween::Rotate(box, 0, kSettleSeconds))
        .Call(this, &unlockfood::OpenBox);
}

// The item grows and rises at once over the same half second, and the rise alone leads on to
// `ShowItem`.
void unlockfood::OpenBox() {
    Child("box/cover").Hide();
    Object& item = Child("box/main");
    tween::Scale(item, 1, kRiseSeconds);
    tween::AnchoredY(item, kRiseY, kRiseSeconds).Then(this, &unlockfood::ShowItem);
}

// Only the images of the box are switched off. Hiding the box itself would take the item and the
// light with it, as they are its children.
void unlockfood::ShowItem() {
    for (const char* part : {"box", "box/bg"}) Self().Get<UiImage>(part).SetEnabled(false);
    for (const char* part : {"firework", "box/light", "CollectBtn"}) Child(part).Show();
}

// The item is recorded before `onClosed`, so that a listener who asks `IsDue` gets the new answer.
// The page is destroyed last, because the event belongs to it.
void unlockfood::collectbtnClick() {
    Settings().SetInt(GameData::Instance().rewardFood, 1);
    Self().Hide();
    onClosed();
    Self().Destroy();
}

}  // namespace hall
