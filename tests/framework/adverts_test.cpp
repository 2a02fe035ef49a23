#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "framework/platform/adverts/plugin_manager_ad.h"
#include "framework/platform/stand_in/advert_card.h"
#include "harness/test_run.h"
#include "support/fake_host.h"
#include "support/scripted_adverts.h"

namespace hall {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

/// Starts the advert layer, and listens to it as the screens do.
class Audience : public Tracked {
public:
    // The fields are spliced into the JSON as the component's own object, so they must be a
    // complete JSON object, braces included.
    explicit Audience(TestRun& run, const std::string& fields = "{}")
        : adverts(run.Build(R"({"PluginManagerAD": )" + fields + "}").Get<PluginManagerAD>()) {
        adverts.OnRewardRewarded.Add(this, [this](const std::string& name) { heard_.push_back("paid " + name); });
        Note(adverts.OnAdShowFailed, "failed");
        Note(adverts.OnRewardShowed, "video");
        Note(adverts.OnRewardClosed, "video closed");
        Note(adverts.OnInterstitialShowed, "interstitial");
        Note(adverts.OnInterstitialClosed, "interstitial closed");
        // Runs the first frames so that start-up and the first loads are behind the test when it
        // begins.
        run.Step(3);
    }

    /// What has been raised since the last look.
    Lines Heard() { return std::exchange(heard_, {}); }

    PluginManagerAD& adverts;

private:
    void Note(Event<>& event, const char* line) {
        event.Add(this, [this, line] { heard_.emplace_back(line); });
    }

    Lines heard_;
};

class Adverts : public Test {
protected:
    TestRun run;
    // Installed after run exists and before a test builds its Audience, whose component makes its
    // first SDK calls while it starts.
    ScriptedAdverts& sdk = ScriptedAdverts::Install();
};

TEST_F(Adverts, AsksForChildSafeAdvertsWithTheHostsIdentifiers) {
    FakeHost::Install().results = {{"GetGoogleAppId", "A"},
                                   {"GetGoogleBannerId", "B"},
                                   {"GetGoogleInterstitialId", "I"},
                                   {"GetGoogleRewardId", "R"}};
    const Audience audience(run, R"({"bannerPos": "Top"})");
    EXPECT_THAT(sdk.calls, ElementsAre("pause in background", "initialize A", "load banner B", "load interstitial I",
                                       "load video R"));
    EXPECT_TRUE(sdk.lastRequest.childDirected);
    EXPECT_THAT(sdk.lastRequest.extras, ElementsAre(Pair("max_ad_content_rating", "G")));
    EXPECT_THAT(sdk.lastRequest.testDevices, IsEmpty());
    EXPECT_EQ(sdk.lastBannerPosition, AdPosition::Top);
}

TEST_F(Adverts, FailedLoadsAreTriedAgainEveryTwoSeconds) {
    sdk.needsIdentifiers = true;  // and off Android there are none
    const Audience audience(run);
    sdk.calls.clear();
    run.Advance(1.9F);
    EXPECT_THAT(sdk.calls, IsEmpty());
    // That makes 4.2 s in all, which holds the retries at about 2 s and 4 s, hence two loads of
    // each kind.
    run.Advance(2.3F);
    for (const char* load : {"load banner", "load interstitial", "load video"}) {
        EXPECT_EQ(std::ranges::count(sdk.calls, load), 2) << load;
    }
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

TEST_F(Adverts, AWatchedVideoPaysOnceAndIsRestockedAfterASecond) {
    Audience audience(run);
    audience.adverts.ShowRewardAD("CoinReward");
    sdk.CloseVideo(true);
    // Closing the video raises nothing by itself. The payment and the closing are heard in the
    // next frame, the payment first.
    EXPECT_THAT(audience.Heard(), ElementsAre("video"));
    run.Step();
    EXPECT_THAT(audience.Heard(), ElementsAre("paid CoinReward", "video closed"));

    audience.adverts.ShowInterstitial();
    sdk.CloseInterstitial();
    // Just over the second that restocking takes, so both kinds can be shown again. The
    // interstitial in between pays nothing, as the reward has already been paid.
    run.Advance(1.1F);
    audience.adverts.ShowRewardAD("ADCar");
    audience.adverts.ShowInterstitial();
    EXPECT_THAT(audience.Heard(), ElementsAre("interstitial", "interstitial closed", "video", "interstitial"));
}

TEST_F(Adverts, AnInterstitialStandsInForAMissingVideoOnlyIfAllowed) {
    sdk.videos = false;
    Audience audience(run);
    // With no video and no substitute allowed, this request fails and leaves no debt: the
    // interstitial that follows pays CoinReward and not StarReward.
    audience.adverts.ShowRewardAD("StarReward", false);
    audience.adverts.ShowRewardAD("CoinReward", true);
    sdk.CloseInterstitial();
    run.Step();
    EXPECT_THAT(audience.Heard(), ElementsAre("failed", "interstitial", "paid CoinReward", "interstitial closed"));
}

TEST_F(Adverts, AnUnearnedRewardIsPaidByTheNextInterstitial) {
    Audience audience(run);
    audience.adverts.ShowRewardAD("ADCar");
    // False closes the video without a reward having been earned. ADCar stays owed through the 5 s
    // that follow, until an interstitial has been shown and closed.
    sdk.CloseVideo(false);
    run.Advance(5);
    EXPECT_THAT(audience.Heard(), ElementsAre("video", "video closed"));
    audience.adverts.ShowInterstitial();
    sdk.CloseInterstitial();
    run.Step();
    EXPECT_THAT(audience.Heard(), ElementsAre("interstitial", "paid ADCar", "interstitial closed"));
}

TEST_F(Adverts, ABannerShowsOnceItHasLoadedAndOnlyWhileItIsWanted) {
    sdk.banners = false;
    const Audience audience(run);
    audience.adverts.ShowBanner();
    audience.adverts.ShowBanner();
    sdk.banners = true;
    run.Advance(10);
    EXPECT_TRUE(sdk.IsBannerVisible());
    EXPECT_EQ(std::ranges::count(sdk.calls, "show banner"), 1);
    EXPECT_EQ(std::ranges::count(sdk.calls, "load banner"), 3) << "the failure, the retry and one replacement";

    // The last wish counts: after HideBanner, 10 s of further running must not bring the banner
    // back.
    audience.adverts.ShowBanner();
    audience.adverts.HideBanner();
    run.Advance(10);
    EXPECT_FALSE(sdk.IsBannerVisible());
}

TEST_F(Adverts, TheSecondNetworkNeverShowsOrPaysAnything) {
    Audience audience(run, R"({"isChinaGP": true})");
    audience.adverts.ShowBanner();
    audience.adverts.ShowInterstitial();
    audience.adverts.ShowRewardAD("ADCar");
    run.Advance(5);
    EXPECT_THAT(audience.Heard(), IsEmpty());
    // Not even the initialize call is made, and the refused requests raise no failure event
    // either.
    EXPECT_THAT(sdk.calls, IsEmpty());
}

// Looks the card up afresh at each call and gives null when none is up, so callers check it before
// they use its children.
Object* Card() { return Service<Scene>().FindObject(AdvertCard::kObjectName); }

TEST(OfflineAdverts, TheCardPaysOnlyAfterItsCountDown) {
    TestRun run;
    Audience audience(run);
    // The count-down ends between 2.5 and 3.1 s: closing at 2.5 forfeits the reward, closing at
    // 3.1 keeps it. Naming std::tuple in the first entry gives the list its element type, to which
    // the other entries convert.
    for (auto [seconds, button, paid] :
         {std::tuple{2.5F, "card/close", false}, {3.1F, "card/close", true}, {3.5F, "card/done/button", true}}) {
        audience.adverts.ShowRewardAD("7");
        run.Advance(seconds);
        ASSERT_TRUE(Card());
        run.Tap(Card()->Child(button));
        // Gives the card time to go and the next video time to be ready, since the next round uses
        // the same audience.
        run.Advance(1.1F);
        EXPECT_FALSE(Card());
        EXPECT_EQ(audience.Heard(), (paid ? Lines{"video", "paid 7", "video closed"} : Lines{"video", "video closed"}));
    }
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

TEST(OfflineAdverts, TheCardTakesAllInputWhileItIsUp) {
    TestRun run;
    Audience audience(run);
    const Object& canvas =
        run.Build(R"({"Canvas": {}, "children": [{"name": "all", "UiRect": {"anchor": "Stretch"}, "Button": {}}]})");
    int clicks = 0;
    canvas.Get<Button>("all").onClick.Add(&audience, [&clicks] { ++clicks; });
    // Reads Held between press and release. The release completes a tap, so once the card has gone
    // this probe also clicks the button that fills the canvas.
    const auto reachesTheWorld = [&run] {
        run.Press({5, 5});
        const bool held = Service<Input>().Held();
        run.Release({5, 5});
        return held;
    };

    audience.adverts.ShowRewardAD("7");
    run.Advance(1);
    EXPECT_FALSE(reachesTheWorld());
    run.Tap(Card()->Child("card/close"));
    // Covers both the probe in the corner and the tap on the card's close button: neither may fall
    // through to the canvas below.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(reachesTheWorld());
    EXPECT_EQ(clicks, 1);
}

TEST(OfflineAdverts, TheBannerIsReplacedWithoutABlink) {
    TestRun run({.adverts = AdvertChoice::All});
    Audience audience(run);
    audience.adverts.ShowBanner();
    const Ref<Object> first = Service<Scene>().FindObject("AdvertBanner");
    // AdvanceUntil must run out its 3 s without meeting a frame that lacks a banner. The emptied
    // first then shows that a replacement did take place.
    EXPECT_FALSE(run.AdvanceUntil([] { return !Service<Scene>().FindObject("AdvertBanner"); }, 3));
    EXPECT_FALSE(first);
}

TEST(OfflineAdverts, TheSettingChoosesTheKinds) {
    for (auto [choice, video, others] : {std::tuple{AdvertChoice::Rewarded, true, false},
                                         {AdvertChoice::All, true, true},
                                         {AdvertChoice::None, false, false}}) {
        TestRun run({.adverts = choice});
        Audience audience(run);
        EXPECT_FALSE(Service<Scene>().FindObject("AdvertBanner"));
        audience.adverts.ShowBanner();
        audience.adverts.ShowInterstitial();
        // False rules out an interstitial as substitute, so the outcome depends on whether videos
        // themselves are switched on.
        audience.adverts.ShowRewardAD("7", false);
        run.Advance(3);
        EXPECT_THAT(audience.Heard(), ElementsAre(others ? "interstitial" : "failed", video ? "video" : "failed"));
        EXPECT_EQ(Service<Scene>().FindObject("AdvertBanner") != nullptr, others);
    }
}

}  // namespace
}  // namespace hall
