/*
 * Runs the canvas at the counter, from the result of an order to the customer's departure. `Start`
 * shows a completed order's result page, whose closing leads to `RewardPageClosed`; a second try
 * that was given up goes straight to `BookOrder`. That stores the earnings at once, lets the
 * world's coins fly and schedules `SeeCustomerOff`, while `CountUp` only makes the label catch up
 * with the balance. `SeeCustomerOff` then hands over to the world, which brings the next customer.
 */
#include "screens/demand/demand_ui.h"

#include "engine/core/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"
#include "framework/popups/ui_manager.h"
#include "framework/progress/game_data.h"
#include "framework/sound/audio_player.h"
#include "framework/timers/schedule_manager.h"
#include "kit/cues.h"
#include "kit/doors.h"
#include "screens/coin_offer/coin_offer_page.h"
#include "screens/demand/demand_world.h"
#include "screens/result/result_page.h"
#include "screens/shared/widgets.h"

namespace hall {
namespace {

constexpr float kPayingSeconds = 2.5F;
// At this pace the label can climb by about 125 coins within `kPayingSeconds`; `SeeCustomerOff`
// fills in whatever is left.
constexpr float kSecondsPerCoin = 0.02F;

}  // namespace

void UI_demandscene::Describe(Schema<UI_demandscene>& schema) {
    schema.Handler("QuitBtnClick", &UI_demandscene::QuitBtnClick)
        .Handler("StarBtnClick", &UI_demandscene::StarBtnClick)
        .Handler("ADBtnClick", &UI_demandscene::ADBtnClick)
        .Handler("dressBtnClick", &UI_demandscene::dressBtnClick)
        .Handler("SaveBtnClick", &UI_demandscene::SaveBtnClick)
        .Handler("ChooseToggleClick", &UI_demandscene::ChooseToggleClick);
}

void UI_demandscene::Start() {
    UIContainer::Start();
    gameC = gameContainer->Get<demandsceneC>();
    GameData& data = GameData::Instance();
    currentGameType = data.gameType;
    StartShopFront();
    // This comes before any booking, so the label starts from the old balance and has something to
    // count up from.
    RefreGoldAndStar();
    Sounds().PlayBG();

    if (data.gameComplete) {
        ShowResult();
    } else if (data.issecond) {
        // The second try was given up. The counters still hold the first, which the player has already seen judged.
        BookOrder();
    }
    Child("ADBtn").SetActive(data.isShowADBtn());
}

void UI_demandscene::RefreGoldAndStar() {
    const GameData& data = GameData::Instance();
    SetLabel(Child("GoldNum/txt"), Text(data.GetGoldNum()));
    SetLabel(Child("starNum/txt"), Text(data.GetTypeStar(), "/", kLevelCount * kMostStars));
}

void UI_demandscene::ShowResult() {
    Sounds().StopBGMusic();
    Object* popup = UIManager::Instance().ShowRewardStar(&Self());
    // A page that can't be set up must not stand in the way, with no button on it: the order is booked without it.
    if (!popup || !Guarded([&] { SetUpResult(*popup); })) {
        if (popup) popup->Destroy();
        RewardPageClosed();
    }
}

void UI_demandscene::SetUpResult(Object& popup) {
    const GameData& data = GameData::Instance();
    auto& page = popup.Get<RewardStar>();
    page.SetCoin(data.coinNum);
    page.onClosed.Add(this, &UI_demandscene::RewardPageClosed);

    AudioPlayer& audio = Sounds();
    // Part of a star doesn't count here, so only a full score gets the coin page, and a score
    // below one star gets the restart button.
    const int stars = StarsRoundedDown(data.starNum);
    if (stars >= kMostStars) {
        page.ShowCoinpage();
        audio.PlaySound("threelevel");
    } else if (stars > 0) {
        page.ShowStarPage(stars);
        audio.PlaySound("twolevel");
    } else {
        popup.Child("restart").Show();
        audio.PlaySound("levelfail");
    }
}

void UI_demandscene::RewardPageClosed() {
    Sounds().PlayBG();
    Sounds().PlaySound("coin");
    BookOrder();
    // The balance is booked by now, which gives `CountUp` its goal. The loop has no end of its
    // own: `CountUp` or `SeeCustomerOff` kills it.
    seq = Sequence(this).Wait(kSecondsPerCoin).Call(this, &UI_demandscene::CountUp).Loops();
}

void UI_demandscene::BookOrder() {
    GameData& data = GameData::Instance();
    data.ChangeTypeStar();
    data.ChangeGoldNum(data.coinNum);
    // A level that the player picked by hand doesn't move the stored progress.
    if (!data.isChooseLevel) data.SetNextGameLevel();

    gameC->GenerateCoin();
    ScheduleManager::Schedule({this, &UI_demandscene::SeeCustomerOff}, kPayingSeconds);
}

void UI_demandscene::CountUp() {
    Object& label = Child("GoldNum/txt");
    // The label itself holds the count so far; text that isn't a number counts as 0.
    const int shown = ParseInt(label.Get<UiText>().text).value_or(0);
    if (shown < GameData::Instance().GetGoldNum()) {
        SetLabel(label, Text(shown + 1));
    } else {
        seq.Kill();
    }
}

void UI_demandscene::SeeCustomerOff() {
    // The count may still be running after a large payment. It is stopped before the label is set
    // to the exact balance.
    seq.Kill();
    RefreGoldAndStar();
    gameC->MovePeople();
}

void UI_demandscene::QuitBtnClick() {
    Sounds().PlayUIButtonSound();
    GameData::Instance().ResetGameData();
    GoToMenu("choosecar");
}

void UI_demandscene::StarBtnClick() {
    Sounds().PlaySound("popbox");
    UIManager::Instance().showorderPage(&Self());
}

void UI_demandscene::ADBtnClick() {
    Sounds().PlayUIButtonSound();
    // There may be no page if the popup didn't open, and then there is nothing to listen to.
    if (UI_RewardPage* page = UIManager::Instance().showRewardPage(&Self())) {
        // The page is closed after its coins are credited, so this shows them; after a plain quit
        // it changes nothing.
        page->OnClose.Add(this, &UI_demandscene::RefreGoldAndStar);
    }
}

}  // namespace hall
