/*
 * Runs the truck choice. The scroll position is kept in the game data between visits: written when
 * the screen is destroyed and restored when it starts. Choosing a truck stores its food and moves
 * on, while an advert button notes its truck and requests a reward, which `ADReward` later turns
 * into an unlocked truck.
 */
#include "screens/trucks/trucks_ui.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/progress/game_data.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/shared/widgets.h"
#include "screens/trucks/truck_entry.h"

namespace hall {

void UI_choosecar::Describe(Schema<UI_choosecar>& schema) {
    schema.Handler("ChooseBtnClick", &UI_choosecar::ChooseBtnClick)
        .Handler("ADBtnClick", &UI_choosecar::ADBtnClick)
        .Handler("QuitBtnClick", &UI_choosecar::QuitBtnClick);
}

void UI_choosecar::Start() {
    UIContainer::Start();
    RectOf(List()).SetAnchoredPosition({0, GameData::Instance().chooseCArContentPos});
    RefreshCoinNum();
    Sounds().PlayBgMusic("bgm_ui");
    PluginManagerAD::Instance()->OnRewardRewarded.Add(this, &UI_choosecar::ADReward);
}

void UI_choosecar::OnDestroyed() { GameData::Instance().chooseCArContentPos = RectOf(List()).AnchoredPosition().y; }

void UI_choosecar::RefreshCoinNum() { SetLabel(Child("GoldNum/txt"), Text(GameData::Instance().GetGoldNum())); }

void UI_choosecar::ChooseBtnClick(Button& button) {
    Sounds().PlayUIButtonSound();
    // The button's object bears the food's name. It is stored before the change of scene, so the
    // next screen can find it.
    GameData::Instance().gameType = button.Self().name;
    GoToMenu("demandscene");
}

void UI_choosecar::ADBtnClick(Button& button) {
    Sounds().PlayUIButtonSound();
    // The advert button sits directly inside its truck's entry, so the parent's name is the one
    // `ADReward` looks up in the list. It is noted before the request, to be in place whenever the
    // reward arrives.
    chooseCar = button.Self().Parent()->name;
    AskForReward(ADStr);
}

void UI_choosecar::ADReward(const std::string& rewardName) {
    // A reward left over from an earlier visit can arrive before any truck was asked for.
    if (rewardName == ADStr && !chooseCar.empty()) List().Get<levelstarC>(chooseCar).Unlock();
}

void UI_choosecar::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    GoToMenu("start");
}

}  // namespace hall
