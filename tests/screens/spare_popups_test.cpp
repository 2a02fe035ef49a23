// The popups that no screen opens.
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/language/language_manager.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/popups/ui_manager.h"
#include "framework/resources/resoureces_searcher.h"
#include "screens/daily_bonus/daily_bonus.h"
#include "screens/item_offer/item_offer.h"
#include "screens/level_up/level_up.h"
#include "screens/visit.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Instantiates the shared prefab straight under the UI root, whereas the other popups here are
// opened through UIManager.
Object& OpenItemOffer(Visit& run) {
    return ResourecesSearcher::Instance().GetCommonObject("UI_shopsingle")->Instantiate(&run.UiRoot());
}

// Opens the daily popup on chosen days by moving the visit's clock forward in whole days. One
// visit serves the entire test, so the saved day carries over from one opening to the next, and
// the coins paid by successive popups collect in one list.
class DailyBonus : public testing::Test {
protected:
    // The clock moves before the scene is entered and the popup created, so the popup sees the new
    // day. Zero days means a second look on the same day.
    void OpenAfter(int days) {
        run.clock.Advance(days * DateTime::kSecondsPerDay);
        run.Enter("start");
        auto& bonus = UIManager::Instance().ShowDaily(&run.UiRoot())->Get<UI_dailybonus>();
        // Subscribed before the first step and before any button is touched, so no payment can be
        // missed.
        bonus.ReceiveAction.Add(&bonus, [this](int coins) { paid.push_back(coins); });
        run.Step(2);
    }
    void ClaimAfter(int days) {
        OpenAfter(days);
        run.Touch("dailybonus/getBtn");
        EXPECT_FALSE(run.Shows("dailybonus"));
    }

    Visit run;
    std::vector<int> paid;
};

TEST_F(DailyBonus, PaysMoreEachDayAndStartsOverAfterAWeekOrAGap) {
    // The first claim pays 10; the next six, a day apart, climb to 1000. The eighth and ninth
    // start a new week with 10 and 20, and the gap of two days then drops the tenth back to 10.
    for (const int days : {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}) ClaimAfter(days);
    EXPECT_THAT(paid, ElementsAre(10, 20, 50, 80, 100, 150, 1000, 10, 20, 10));
    // Today's reward has been claimed already, so the popup object is still returned but must not
    // be visible.
    OpenAfter(0);
    EXPECT_FALSE(run.Shows("dailybonus"));
}

TEST_F(DailyBonus, LookingTwiceDoesNotAdvanceTheDay) {
    ClaimAfter(0);
    for (int day = 2; day <= 7; ++day) {
        // Each day is opened twice, first after a day has passed and then again at once. Both
        // openings must mark the same day, with the day before it ticked.
        for (const int days : {1, 0}) {
            OpenAfter(days);
            EXPECT_TRUE(run.Shows(Text("dailybonus/", day, "/3")) && run.Shows(Text("dailybonus/", day - 1, "/right")));
            EXPECT_EQ(run.Reads("dailybonus/7/txtcoin"), day == 7 ? "1000" : "");
        }
        // Day 7 is left unclaimed here so that the advert can claim it below, for 2000 coins,
        // twice the usual 1000.
        if (day < 7) run.Touch("dailybonus/getBtn");
    }
    EXPECT_EQ(Settings().GetInt("dailybonusDay"), 0);
    run.Touch("dailybonus/ADBtn");
    run.WatchAdvert();
    EXPECT_EQ(paid.back(), 2000);
    EXPECT_FALSE(run.Shows("dailybonus"));
}

TEST_F(DailyBonus, OnlyItsOwnAdvertWatchedToTheEndPays) {
    OpenAfter(0);
    run.Touch("dailybonus/ADBtn");
    run.SkipAdvert();
    // A reward granted under another name must not pay, even though this popup has just asked for
    // an advert. The popup also stays open, since the plain claim still works afterwards.
    PluginManagerAD::Instance()->OnRewardRewarded("ADCar");
    EXPECT_THAT(paid, IsEmpty());
    run.Touch("dailybonus/getBtn");
    EXPECT_THAT(paid, ElementsAre(10));
}

TEST(LevelUp, BalloonsRiseAndPopUnderAFinger) {
    Visit run;
    run.Enter("start");
    const Object& holder = UIManager::Instance().ShowLevelUpInCanvas(&run.UiRoot())->Child("LevelUp2/balloons");
    const size_t before = holder.Children().size();
    // One child of the holder is not counted, which leaves 35 to 39 balloons.
    EXPECT_THAT(before - 1, testing::AllOf(testing::Ge(35U), testing::Le(39U)));
    run.Advance(2);

    // A copy of the child list, so the filter below leaves the holder itself untouched. Inactive
    // children and balloons outside the view are dropped because a finger could not hit them.
    std::vector<Object*> inView = holder.Children();
    std::erase_if(inView, [](Object* each) { return !each->IsActive() || !WorldView().Contains(each->Position()); });
    ASSERT_FALSE(inView.empty());
    // The last is drawn on top.
    const Ref<Object> balloon = inView.back();
    run.Press(WorldToScreen(balloon->Position()));
    // The finger lifts far from the balloon, so the pop has to come from the press and not from a
    // completed tap.
    run.Release({0, 0});
    EXPECT_EQ(balloon->Get<SpriteRenderer>().sprite->name, "balloon" + balloon->name + "_2");
    run.Advance(0.6F);
    // The Ref turns false once its object is destroyed, which a plain pointer could not tell.
    EXPECT_FALSE(balloon);
    EXPECT_EQ(holder.Children().size(), before - 1);
}

TEST(LevelUp, EveryBalloonIsLaunchedAndThenDrifts) {
    Visit run;
    run.Enter("start");
    const Object& holder = UIManager::Instance().ShowLevelUpInCanvas(&run.UiRoot())->Child("LevelUp2/balloons");
    const auto rises = [&] {
        std::vector<float> speeds;
        for (const Object* balloon : holder.Children()) {
            if (balloon->IsActive()) speeds.push_back(balloon->Get<RigidBody>().velocity.y);
        }
        return speeds;
    };
    run.Step();
    run.Step();
    const std::vector<float> launched = rises();
    // The slowest balloon must already rise faster than 1, so one that was missed by the launch
    // would fail here.
    EXPECT_GT(std::ranges::min(launched), 1) << "none merely drifts";
    run.Advance(3);
    const std::vector<float> drifting = rises();
    // Compares the fastest of each moment: if the quickest launch were 6, nothing may still rise
    // at 3 or more.
    EXPECT_LT(std::ranges::max(drifting), std::ranges::max(launched) / 2);
}

TEST(LevelUp, QuitLeadsWhereTheOpenerSays) {
    for (const std::string scene : {"start", "demandscene"}) {
        Visit run;
        run.Enter("choosecar");
        auto& party = UIManager::Instance().ShowLevelUpInCanvas(&run.UiRoot())->Get<LevelUp2>("LevelUp2");
        // For "start" the field is left alone, which checks the default destination; the other
        // scene has to be set by the opener.
        if (scene != "start") party.nextScene = scene;
        run.Touch(party.Child("QuitBtn"));
        EXPECT_TRUE(run.AwaitScene(scene));
    }
}

TEST(ItemOffer, HandsOnAnyRewardEvenWhenHidden) {
    Visit run;
    run.Enter("start");
    std::vector<std::string> rewards;
    for (const std::string button : {"btn_reward", "btn_quit"}) {
        const Ref<Object> offer = OpenItemOffer(run);
        offer->Get<Shop>().UnlockAction.Add(offer.Get(), [&](const std::string& name) { rewards.push_back(name); });
        run.Touch(offer->Child(button));
        if (button == "btn_quit") {
            EXPECT_FALSE(offer->IsActive());
            // Quitting hides the offer without destroying it, so it still listens. The reward of
            // an advert asked for elsewhere reaches its handler under that advert's name, and the
            // offer is destroyed after that.
            PluginManagerAD::Instance()->ShowRewardAD("Other", true);
        }
        run.WatchAdvert();
        EXPECT_FALSE(offer);
        run.Advance(2);
    }
    EXPECT_THAT(rewards, ElementsAre("ADNum", "Other"));
}

TEST(Popups, TheirWordsFitInEveryLanguage) {
    for (const char* language : kAllLanguages) {
        SCOPED_TRACE(language);
        // A fresh visit for each language, so that all three popups are built with their words
        // already in it.
        Visit run({.language = language});
        run.Enter("demandscene");
        UIManager::Instance().showorderPage(&run.UiRoot());
        UIManager::Instance().ShowDaily(&run.UiRoot());
        const Object& offer = OpenItemOffer(run);
        run.Step(3);
        EXPECT_EQ(offer.Get<UiText>("btn_reward/txt_reward").text,
                  LanguageManager::instance().GetTargetStr("Free Preview"));
        run.ExpectAllWordsFit();
    }
}

}  // namespace
}  // namespace hall
