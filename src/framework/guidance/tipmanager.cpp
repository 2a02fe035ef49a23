/*
 * Shows a hand that taps or slides, then destroys itself. Both kinds of tip go through
 * `PlaceHand`, which counts showings in the settings store and reuses a hand that is still alive.
 */
#include "framework/guidance/tipmanager.h"

#include "engine/motion/tween.h"
#include "engine/system/settings_store.h"
#include "framework/resources/resoureces_searcher.h"

namespace hall {
namespace {

constexpr int kShowings = 3;
constexpr float kHandScale = 0.7F;
constexpr float kTapHeight = 0.5F;
constexpr float kTapSeconds = 0.25F;
// Up, down, up, down: two taps in one second, ending where they began.
constexpr int kTapStrokes = 4;
constexpr float kSlideSeconds = 0.75F;
constexpr int kSlides = 2;

}  // namespace

void Tipmanager::ShowClickTip(const std::string& Tipname, Vec2 position) {
    if (Object* hand = PlaceHand(Tipname, position)) {
        tween::MoveY(*hand, position.y + kTapHeight, kTapSeconds).Yoyo(kTapStrokes).Then(hand, &Object::DestroyNow);
    }
}

void Tipmanager::ShowMoveTip(const std::string& tipName, Vec2 start, Vec2 end) {
    if (Object* hand = PlaceHand(tipName, start)) {
        tween::Move(*hand, end, kSlideSeconds).Loops(kSlides).Then(hand, &Object::DestroyNow);
    }
}

void Tipmanager::HideTip() {
    if (tipprefab) tipprefab->Hide();
}

Object* Tipmanager::PlaceHand(const std::string& tipName, Vec2 position) {
    // The tip's name is the settings key. Counts 0, 1 and 2 show the hand; 3 doesn't.
    const int shown = Settings().GetInt(tipName);
    if (shown >= kShowings) return nullptr;
    Settings().SetInt(tipName, shown + 1);

    if (!go) go = ResourecesSearcher::Instance().GetCommonObject("tip");
    if (!go) return nullptr;
    if (!tipprefab) {
        tipprefab = go->Instantiate();
        tipprefab->SetLocalScale(kHandScale);
    }
    // Otherwise the earlier tip's tween would go on moving the hand, and destroy it during this
    // one.
    tween::Kill(tipprefab);
    tipprefab->Show();
    tipprefab->SetPosition(position);
    return tipprefab.Get();
}

}  // namespace hall
