/*
 * Plays sounds through the AudioPlayer and AudioManager singletons inside a TestRun, then compares
 * what the run recorded: clips started, clips still looping and warnings logged. The fixture's
 * helpers read that record, and one of them empties it, so the place of each look within a test
 * matters. Later tests tie a loop to the component that owns it and end that owner in different
 * ways.
 */
#include <gmock/gmock.h>

#include "framework/sound/audio_manager.h"
#include "framework/sound/audio_player.h"
#include "framework/sound/looping_sound.h"
#include "harness/test_run.h"

namespace hall {
namespace {

using namespace testing;

class Sound : public Test {
protected:
    /// The clips started since the last look, without their folders.
    std::vector<std::string> Heard() {
        // The exchange hands the recorded paths to the loop and leaves an empty list behind, so a
        // second call reports only newer clips. "Sound/Effect/coin" comes back as "coin".
        std::vector<std::string> names;
        for (const std::string& path : std::exchange(run.sounds.played, {})) names.push_back(Split(path, '/').back());
        return names;
    }
    // A source is a child object of the manager, so the child count tells whether finished effects
    // were removed.
    static size_t Sources() { return AudioManager::Instance().Self().Children().size(); }

    // Declared before the player because members are initialised in this order: the run has to
    // exist when the singleton is first asked for.
    TestRun run;
    AudioPlayer& player = AudioPlayer::Instance();
};

TEST_F(Sound, ASetTakesTurnsAndWaitsWhileTheSwitchIsOff) {
    player.PlayRightSound();
    player.SetOnSound(false);
    // This call is dropped without using up a turn; had it counted, the next clip heard would be
    // right3. The water is dropped too and does not start when the switch returns.
    player.PlayRightSound();
    player.PlayMusic("water");
    player.SetOnSound(true);
    for (int i = 0; i < 3; ++i) player.PlayRightSound();
    EXPECT_THAT(Heard(), ElementsAre("right1", "right2", "right3", "right1"));
}

TEST_F(Sound, ATuneGoesOnWhenAskedForAgainAndReturnsWithTheSwitch) {
    player.PlayBgMusic("bgm_ui");
    run.Advance(200);
    // The same tune is still playing after 200 seconds, so this request starts nothing and bgm_ui
    // is heard once.
    player.PlayBgMusic("bgm_ui");
    player.PlayBG();
    player.SetOnBgMusic(false);
    player.PlayBG();
    EXPECT_THAT(run.sounds.Looping(), IsEmpty());
    // The switch itself brings back bgm_game1, which is why it is heard twice. The PlayBG made
    // while off took no turn, so the next one moves on to bgm_game2.
    player.SetOnBgMusic(true);
    player.PlayBG();
    EXPECT_THAT(Heard(), ElementsAre("bgm_ui", "bgm_game1", "bgm_game1", "bgm_game2"));
    EXPECT_THAT(run.sounds.Looping(), ElementsAre("Sound/BgMusic/bgm_game2"));
}

TEST_F(Sound, EffectsOverlapWaitForTheirDelayAndClearUpAfterThemselves) {
    player.PlaySound("coin");
    player.PlaySound("coin");
    // Three coins are asked for and two are heard: the call that ends in false adds no copy to
    // those already sounding.
    AudioManager::Instance().PlaySoundEffect("Sound/Effect/coin", 1, 0, false);
    player.PlaySound("chop", 1, 0.5F);
    player.PlayMusic("put", 1, false);
    // Stops just short of the chop's half-second delay, so the first look must not contain it.
    run.Advance(0.45F);
    EXPECT_THAT(Heard(), ElementsAre("coin", "coin", "put"));
    run.Advance(3);
    EXPECT_THAT(Heard(), ElementsAre("chop"));
    EXPECT_EQ(Sources(), 0);
}

TEST_F(Sound, StoppingAnEffectTakesTheOldestWhoseNameContainsIt) {
    player.PlayMusic("putbubble");
    for (const char* name : {"coin", "putright", "put"}) player.PlaySound(name);
    // Two effects contain "put", and putright goes because it started before put. The putbubble
    // source is older still but survives, since PlayMusic names its source with a Music_ prefix.
    player.StopSound("put");
    std::vector<std::string> left;
    for (const Object* child : AudioManager::Instance().Self().Children()) left.push_back(child->name);
    EXPECT_THAT(left, ElementsAre(StartsWith("Music_"), "Sound/Effect/coin", "Sound/Effect/put"));
}

TEST_F(Sound, ALoopHasOneSourceThatOutlastsTheScreen) {
    // Returns the source, so that comparing two results shows whether the loop was reused or made
    // anew.
    const auto water = [] { return AudioManager::Instance().PlayMusic("Sound/Effect/water", 1, true, false); };
    const auto first = water();
    run.EnterEmpty("cake");
    EXPECT_EQ(water(), first);
    EXPECT_THAT(run.sounds.Looping(), ElementsAre("Sound/Effect/water"));
    // The bare clip name is enough here, although the loop was started with its full path.
    player.StopMusicByPath("water");
    EXPECT_THAT(run.sounds.Looping(), IsEmpty());
    EXPECT_NE(water(), first);

    player.PlayBG();
    // The water started again just above is looping as well; with false, only the background tune
    // outlives this call.
    AudioManager::Instance().StopAll(false);
    EXPECT_THAT(run.sounds.Looping(), ElementsAre("Sound/BgMusic/bgm_game1"));
}

TEST_F(Sound, OnlyAMissingEffectIsWorthAWarning) {
    player.PlaySound("moo");
    player.PlayMusic("moo");
    player.PlayBgMusic("moo");
    player.PlayVoice("moo");
    // At volume zero an existing clip is not started, and that silence logs no warning either.
    AudioManager::Instance().setVolume(0);
    player.PlaySound("coin");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(run.log.warnings,
                ElementsAre("Sound not found: Sound/Effect/moo", "Sound not found: Sound/Voice/English/moo"));
}

TEST_F(Sound, TheSingleChannelDropsWhatComesWhileItIsBusy) {
    player.SetOnSound(false);
    // Heard although the sound switch is off: this channel does not follow it. The chop is dropped
    // rather than queued, as it does not turn up after the coin ends.
    player.PlaySoundEffect("coin");
    player.PlaySoundEffect("chop");
    run.Advance(player.GetSoundLength("coin") + 0.05F);
    player.PlaySoundEffect("put");
    EXPECT_THAT(Heard(), ElementsAre("coin", "put"));
}

struct Pan : Component {
    LoopingSound frying{this, "fry"};
};

TEST_F(Sound, AnOwnedLoopEndsWithItsOwnerAndNobodyElse) {
    for (auto end : {&Object::Hide, &Object::Destroy}) {
        auto& pan = Object::Create("pan").Add<Pan>();
        pan.frying.Start();
        // A second pan that was never started is destroyed at once. Its own LoopingSound must not
        // silence the loop of the first pan, although both name the same clip.
        Object::Create("cold pan").Add<Pan>().Self().DestroyNow();
        run.Step();
        EXPECT_THAT(run.sounds.Looping(), SizeIs(1));
        (pan.Self().*end)();
        run.Step();
        EXPECT_THAT(run.sounds.Looping(), IsEmpty());
    }
    // Left frying on purpose, so that the fixture is torn down with an owned loop still running.
    Object::Create("still frying when the run ends").Add<Pan>().frying.Start();
}

}  // namespace
}  // namespace hall
