/*
 * Covers the way from the splash to the trucks, the parental gate, the settings popup and the
 * rating prompt. Links to outside pages are collected by the visit's device, so a test can count
 * them and compare their endings. In child mode such a link first raises the gate, where typed
 * keys stand for its buttons: digits, "<" to delete, "=" to confirm and "x" to close. Each visit
 * begins from fresh settings, while inside one visit the settings persist from scene to scene.
 */
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/build_settings.h"
#include "framework/guidance/vibration_manager.h"
#include "framework/hosting/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/popups/ui_manager.h"
#include "framework/resources/resoureces_searcher.h"
#include "framework/sound/audio_player.h"
#include "screens/gate/parental_gate.h"
#include "screens/visit.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

const std::string kSettings = "GameSetting/setting/setting/";
constexpr const char* kStorePage = "/store/apps/details?id=com.lanternmoss.tastehall1";

TEST(Splash, PlaysItsVoicesAndLeadsToTheTrucks) {
    Visit run;
    run.Launch();
    run.Advance(3.9F);
    for (const char* voice : {"loading", "pass_ball1", "pass_ball2", "girl_laugh", "boy_laugh"}) {
        EXPECT_TRUE(run.Heard(voice)) << voice;
    }
    ASSERT_TRUE(run.AwaitScene("start", 1));
    run.Advance(1.1F);
    EXPECT_FLOAT_EQ(RectOf(run.At("sign")).AnchoredPosition().y, -240);
    EXPECT_THAT(run.sounds.Looping(), ElementsAre(EndsWith("bgm_ui")));

    run.Touch("PlayBtn");
    ASSERT_TRUE(run.AwaitScene("choosecar"));
    run.Touch("QuitBtn");
    EXPECT_TRUE(run.AwaitScene("start"));
}

// The typed year is taken from 2026: 1926 gives 100 and 2010 gives 16, which both pass, while 1925
// gives 101 and 2011 gives 15, which both fail. The entry holds four digits, so "19807=" is read
// as 1980. In "<2020<<00=" the first delete meets an empty entry and does nothing, and the rest
// edits 2020 into 2000.
TEST(ParentalGate, PassesAgesFromSixteenToAHundred) {
    const struct {
        const char* keys;
        bool passes;
        // Given for failing rows only; in passing rows it is null and must not be read.
        const char* entryLeft;
    } cases[] = {
        {"1926=", true},      {"2010=", true},    {"19807=", true}, {"<2020<<00=", true},     {"1925=", false, ""},
        {"2011=", false, ""}, {"85=", false, ""}, {"=", false, ""}, {"12345", false, "1234"},
    };
    for (const auto& [keys, passes, entryLeft] : cases) {
        SCOPED_TRACE(keys);
        Visit run;  // in 2026
        run.Enter("start");
        run.Touch("EvaluteBtn");
        Type(run, keys);
        if (!passes) {
            EXPECT_EQ(Gate()->Self().Get<UiText>("number/txt_date").text, entryLeft);
            // The wrong sound belongs to a refused entry, which is also cleared. Confirming an
            // empty entry is silent, and so is "12345", which was never confirmed and leaves 1234
            // standing.
            EXPECT_EQ(run.Heard("wrong"), std::string_view(keys).find('=') != 0 && *entryLeft == 0);
            Type(run, "x");
        }
        EXPECT_EQ(Gate(), nullptr);
        EXPECT_EQ(run.device.links.size(), passes ? 1U : 0U);
    }
}

TEST(Settings, LinksPassTheGateInChildModeOnly) {
    for (const bool isChild : {true, false}) {
        Visit run;
        run.Enter("start");
        GameManager::Instance()->isChild = isChild;
        run.Touch("ParentBtn");
        for (const auto& [button, page] : {std::pair{"btn_evaluation", kStorePage},
                                           {"btn_serviceTerms", "/service-terms/"},
                                           {"btn_privacypolicy", "/privacy-policy/"}}) {
            // Emptied for each button, so that the final check sees exactly the one link that this
            // button opened.
            run.device.links.clear();
            run.Touch(kSettings + button);
            if (isChild) {
                // Closing the gate must open nothing, and must leave the button able to raise a
                // new gate for the second try.
                Type(run, "x");
                EXPECT_THAT(run.device.links, IsEmpty());
                run.Touch(kSettings + button);
                Type(run, "1990=");
            }
            EXPECT_THAT(run.device.links, ElementsAre(EndsWith(page)));
        }
    }
}

TEST(Settings, RateUsOpensTheStorePageOfTheAppIdSet) {
    Visit run;
    run.Enter("start");
    GameManager::Instance()->isChild = false;
    // Set before the button is touched; the store link has to follow this id rather than a fixed
    // one.
    BuildSettings::Instance().appID = "org.example.another";
    run.Touch("ParentBtn");
    run.Touch(kSettings + "btn_evaluation");
    EXPECT_THAT(run.device.links, ElementsAre(EndsWith("/store/apps/details?id=org.example.another")));
}

// A gate whose opener has gone, or has opened another since, could never be closed.
TEST(Settings, TwoFingersLiftedTogetherLeaveNoGateStanding) {
    for (const std::string first : {"GameSetting/setting/btn_quit", "GameSetting/setting/setting/btn_serviceTerms"}) {
        Visit run;
        run.Enter("start");
        run.Touch("ParentBtn");
        const Vec2 places[] = {ScreenPositionOf(run.At(first)), ScreenPositionOf(run.At(kSettings + "btn_evaluation"))};
        for (const int finger : {0, 1}) run.Press(places[finger], finger);
        // Both releases are queued before time moves on, so the two buttons fire together instead
        // of one after the other.
        for (const int finger : {0, 1}) Service<Input>().QueueRelease(places[finger], finger);
        run.Advance(0.5F);
        // Either outcome is accepted, a gate or none, but a gate that did open must still obey its
        // close button.
        if (Gate()) Type(run, "x");
        EXPECT_EQ(Gate(), nullptr) << first;
    }
}

TEST(Settings, SwitchesWorkAtOnceAndShowTheirStateWhenReopened) {
    Visit run;
    run.Enter("start");
    run.Touch("ParentBtn");
    const std::vector<std::string> switches{"toggle_music", "toggle_voice", "toggle_sound", "toggle_shake"};
    // The states are listed in the same order as the switches above, because the two are compared
    // by index.
    const auto states = [] {
        const AudioPlayer& audio = AudioPlayer::Instance();
        return std::vector{audio.OnBgMusic(), audio.OnVoice(), audio.OnSound(), VibrationManager::Instance().isShake};
    };
    std::vector expected(switches.size(), true);
    for (size_t i = 0; i < switches.size(); ++i) {
        run.Touch(kSettings + switches[i]);
        expected[i] = false;
        // After the touch with index i, entries 0 to i are off and the rest still on. This shows
        // that a switch acts at once and changes no state but its own.
        EXPECT_EQ(states(), expected);
    }
    EXPECT_THAT(run.sounds.Looping(), IsEmpty());

    run.Touch(kSettings + "toggle_music");
    EXPECT_THAT(run.sounds.Looping(), ElementsAre(EndsWith("bgm_ui")));
    run.Touch("GameSetting/setting/btn_quit");
    EXPECT_FALSE(run.Shows("GameSetting"));
    run.Touch("ParentBtn");
    // Music alone was switched back on, so it is the one switch that may show its "on" picture in
    // the reopened popup.
    for (const std::string& name : switches) EXPECT_EQ(run.Shows(kSettings + name + "/on"), name == "toggle_music");
}

TEST(Settings, EveryLanguageCanBePickedAndItsWordsFit) {
    Visit run;
    run.Enter("start");
    run.Touch("ParentBtn");
    const std::vector<Object*> choices = run.At(kSettings + "chooseLanguage").Children();
    EXPECT_EQ(choices.size(), 11U);
    for (Object* choice : choices) {
        SCOPED_TRACE(choice->name);
        // Picking a language closes the list, so it has to be opened again for each choice.
        run.Touch(kSettings + "btn_chooselanguage");
        run.Touch(*choice);
        EXPECT_FALSE(run.Shows(kSettings + "chooseLanguage"));
        EXPECT_EQ(run.Reads(kSettings + "btn_chooselanguage/txt_chooselanguage"), choice->Get<UiText>("txt").text);
        EXPECT_EQ(run.Reads("EvaluteBtn/txt"), LanguageManager::instance().GetTargetStr("Rate Us"));
        EXPECT_EQ(run.At("sign").Get<UiImage>().sprite,
                  ResourecesSearcher::Instance().GetSprite("logo_" + choice->name));

        // Opened by hand so that the words of the prompt and the gate are measured in this
        // language too, together with those of the settings popup behind them.
        Object* popups[] = {UIManager::Instance().ShowEvalute(&run.UiRoot()),
                            &UIManager::Instance().ShowParentalGate(&run.UiRoot())->Self()};
        run.Step(2);
        run.ExpectAllWordsFit();
        // Removed at once, so that neither popup is left over the settings when the next round
        // touches them.
        for (Object* popup : popups) popup->DestroyNow();
    }
}

TEST(RatingPrompt, ComesOnTheFourthVisitAndLeavesByTheGateOrByNo) {
    // Each answer gets its own visit, so the count of entries starts again and the prompt is due
    // on the fourth.
    for (const std::string answer : {"yes", "no"}) {
        Visit run;
        for (int visit = 1; visit <= 4; ++visit) {
            run.Enter("start");
            EXPECT_EQ(run.Shows("Evalute"), visit == 4);
        }
        run.Advance(0.5F);
        run.Touch("Evalute/bg/bg_yes");
        // Backing out of the gate must leave the prompt open, since the real answer is given on it
        // next.
        Type(run, "x");
        run.Touch("Evalute/bg/bg_" + answer);
        if (answer == "yes") Type(run, "1990=");

        EXPECT_FALSE(run.Shows("Evalute"));
        EXPECT_EQ(run.device.links.size(), answer == "yes" ? 1U : 0U);
        // Going through the gate to the store page stores an interval time; answering no leaves it
        // unset.
        EXPECT_EQ(Settings().GetString("intervalTime").empty(), answer == "no");
    }
}

}  // namespace
}  // namespace hall
