/*
 * Carries a game's screen from the building of its lists to the scoring of each step. Wake starts
 * the lists and clears the score, Start connects the HUD and adverts, and a routine applies the
 * locks when the lists are ready. From then on currentStep steers much of the work: it selects
 * what Save does, where the button stands and whether an advert's reward counts. Scores go through
 * Award to the stored stars and coins and the customer's face.
 */
#include "games/frame/mini_game_ui.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/game_data.h"
#include "framework/timers/schedule_manager.h"
#include "games/frame/drag_copy.h"
#include "games/frame/mini_game_world.h"
#include "kit/cues.h"
#include "kit/doors.h"

namespace hall {

void SavePlace::Describe(Schema<SavePlace>& schema) {
    schema.Field("steps", &SavePlace::steps).Field("position", &SavePlace::position);
}

void MiniGameUi::Describe(Schema<MiniGameUi>& schema) {
    schema.Handler("SaveBtnClick", &MiniGameUi::SaveBtnClick).Field("savePlaces", &MiniGameUi::savePlaces);
}

void MiniGameUi::Wake() {
    UIContainer::Wake();
    // Retry has done this already, but the old screen lived to the end of that frame, and may have scored once more.
    GameData::Instance().ResetGameStarAndCoin();
    for (ScrollView* list : Self().AllWithin<ScrollView>()) list->ManualInit();
}

void MiniGameUi::Start() {
    UIContainer::Start();
    commonfacial = Self().Get<commonUI>("CommonUI");
    // Read before ShowSaveBtn can move the button, as this is the place to which it returns in
    // steps without a place of their own.
    savePlace_ = RectOf(SaveButton()).AnchoredPosition();
    commonfacial->onShowListEnd.Add(this, &MiniGameUi::BeginGame);
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &MiniGameUi::ADReward);
    StartRoutine(InitializedScroll());
}

Routine MiniGameUi::InitializedScroll() {
    // The game's own Start reads the order later in this frame.
    co_await NextFrame();
    for (const Ref<ScrollView> list : Self().AllWithin<ScrollView>()) {
        // Lists are awaited one after another, so the locks are applied only when the slowest is
        // done. Both OpenLists and Prepare work on built items.
        co_await Until([list] { return list->isInitDone(); });
    }
    OpenLists();
    coinList_.Prepare();
}

void MiniGameUi::ShowOrder(const OrderMenu& menu, const std::string& reward) const {
    commonfacial->SetMenuDemand(menu.icons);
    if (menu.countedIcon > 0) commonfacial->SetCountText(menu.countedIcon, menu.count);
    GameData::Instance().rewardFood = reward;
}

void MiniGameUi::ShowSaveBtn() const {
    if (gameContainer->Get<MiniGameWorld>().IsServed()) return;
    const auto place = std::ranges::find_if(
        savePlaces, [this](const SavePlace& p) { return std::ranges::find(p.steps, currentStep) != p.steps.end(); });
    // The first place that names the step wins. The position is set on every showing, so one
    // step's place never lingers into the next.
    RectOf(SaveButton()).SetAnchoredPosition(place != savePlaces.end() ? place->position : savePlace_);
    SaveButton().Show();
}

void MiniGameUi::SaveBtnClick() {
    Sounds().PlayUIButtonSound();
    HideSaveBtn();
    // Another finger may still be carrying an item of this step, which must not land in the next.
    for (DragCopy* copy : gameContainer->AllWithin<DragCopy>()) copy->Abandon();
    // A step without an entry ends nothing, and the tap only hides the button.
    if (const auto end = stepEnds_.find(currentStep); end != stepEnds_.end()) end->second();
}

void MiniGameUi::Award(const Score& score) const {
    GameData::Instance().ChangeGameStarNum(score.stars);
    GameData::Instance().ChangeGameCoinNum(score.coins);
    if (score.reaction != Reaction::None) commonfacial->ShowFacial(static_cast<int>(score.reaction));
}

void MiniGameUi::JudgeAloud(bool isRight, const Score& right, const Score& wrong) const {
    PlayVerdict(isRight);
    Judge(isRight, right, wrong);
}

bool MiniGameUi::JudgeTiming(progressC& bar, const Score& hit, const Score& miss, std::string_view burstAt) const {
    // The check also stops the bar, so it is made once and its result is kept for the score, the
    // burst and the caller.
    const bool isHit = bar.CheckGameSucceed();
    Judge(isHit, hit, miss);
    if (isHit) ShowEffect("boom", bar.Child(burstAt).Position());
    return isHit;
}

void MiniGameUi::TakeTurn(const ScrollView& list, int item, const ItemList& ordered, ItemList& chosen,
                          const Score& right) const {
    Sounds().PlayUIButtonSound();
    // Judged before it is added, so that `chosen` holds only the earlier turns and the item isn't
    // measured against itself.
    Judge(IsStillWanted(item, ordered, chosen), right);
    chosen.push_back(Text(item));
    Hide(list);
}

void MiniGameUi::OfferAnotherShake(const ScrollView& list, size_t shakes) const {
    constexpr size_t kMostShakes = 7;
    // After the sixth shake the list comes back, after the seventh only Save is offered.
    if (shakes < kMostShakes) Show(list);
    ShowSaveBtn();
}

void MiniGameUi::HintAtSave(const std::string& step, const std::string& tip) {
    constexpr float kHintDelay = 1;
    const auto hint = [this, step, tip] {
        // The step is compared when the delay is over, not when the hint is asked for, so a player
        // who has moved on sees no hand.
        if (currentStep == step) ShowTapTip(tip, SaveButton());
    };
    ScheduleManager::Schedule({this, hint}, kHintDelay);
}

void MiniGameUi::SellFrom(ScrollView& list, std::string keyPrefix, std::string step) {
    coinList_ = CoinList(list, std::move(keyPrefix));
    coinStep_ = std::move(step);
    // TriggerLock sends taps on this list's locked items either to the coin purchase or to an
    // advert, so coinList_ is set before the handler is added.
    list.OnTriggerLock.Add(this, &MiniGameUi::TriggerLock);
}

void MiniGameUi::TriggerLock(int item, int /*lockType*/) {
    if (CoinList::IsForSale(item)) {
        coinList_.Buy(item);
    } else {
        AskForAdvert(item);
    }
}

// The item's number serves as the reward's name, which is how UnlockReward later knows what to
// open.
void MiniGameUi::AskForAdvert(int item) { AskForReward(Text(item)); }

void MiniGameUi::ADReward(const std::string& rewardName) {
    // An advert may end after the player has left the coin list's step, and its reward is then
    // ignored here.
    if (currentStep == coinStep_) UnlockReward(coinList_.List(), rewardName);
}

}  // namespace hall
