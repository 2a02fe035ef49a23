/*
 * Checks sound at three levels: the decoding of clips, the AudioSource component, and the speaker
 * that plays through SDL. The component's tests read from run.sounds what is looping. The
 * speaker's tests let SDL write to a file and judge the bytes, so they run in real time, and the
 * environment variables that choose the driver must be set before the speaker is made.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_speaker.h"
#include "engine/system/files.h"
#include "harness/test_run.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr const char* kPop = "Sound/Effect/button";
constexpr const char* kTune = "Sound/BgMusic/bgm_ui";

TEST(AudioClip, KnowsItsLengthAndRefusesWhatIsCutOrForeign) {
    TestRun run;
    const ClipPtr tune = Service<Audio>().Clip(kTune);
    ASSERT_TRUE(tune);
    EXPECT_THAT(tune->length, AllOf(Gt(29), Lt(180)));
    // Half a clip still has an intact beginning, so a look at the first bytes alone would not be
    // enough to refuse it.
    for (const size_t size : {size_t{0}, size_t{30}, size_t{60}, tune->bytes.size() / 2}) {
        EXPECT_FALSE(MakeClip("cut", tune->bytes.substr(0, size))) << size;
    }
    EXPECT_FALSE(MakeClip("text", std::string(100, 'x')));
}

TEST(AudioSource, PlaysForItsClipsLengthOrLoopsUntilHidden) {
    TestRun run;
    Object& object = run.Build(R"({"AudioSource": {"clip": "Sound/Effect/button", "playOnWake": true}})");
    auto& source = object.Get<AudioSource>();
    // Stops 0.03 seconds short of the end, then goes 0.03 past it, which leaves a frame or so of
    // tolerance on either side.
    run.Advance(source.clip->length - 0.03F);
    EXPECT_TRUE(source.IsPlaying());
    run.Advance(0.06F);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    run.Advance(5);
    EXPECT_THAT(run.sounds.Looping(), ElementsAre(kPop));
    object.Hide();
    EXPECT_THAT(run.sounds.Looping(), IsEmpty());
}

/// SDL's "disk" driver writes what a loudspeaker would get into a file.
class RealSpeaker : public Test {
protected:
    RealSpeaker() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    // The environment outlives the fixture, so later tests in the same process get the dummy
    // driver.
    ~RealSpeaker() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// Waits for a stretch of output, later than all before it, that is silent or not.
    bool Becomes(bool audible) {
        constexpr size_t kStretch = 44100;  // bytes: a quarter of a second
        // A file that isn't there yet counts as empty.
        const size_t from = ReadFile(file_).value_or("").size();
        for (int tries = 0; tries < 500; ++tries) {
            std::this_thread::sleep_for(20ms);
            const std::string output = ReadFile(file_).value_or("");
            // Judges nothing until a whole stretch has been added, so the tail holds only output
            // from after the call: from 100000 bytes on, it waits for 144100. One byte other than
            // zero makes the tail audible. The 500 tries of 20 ms give up after some ten seconds.
            if (output.size() < from + kStretch) continue;
            if ((output.find_first_not_of('\0', output.size() - kStretch) != std::string::npos) == audible) return true;
        }
        return false;
    }

    TestRun run_;
    ScratchFolder folder_;
    // Declared after folder_, which it needs, as members are initialised in this order.
    std::string file_ = folder_ / "output.raw";
};

TEST_F(RealSpeaker, SoundsTunesAndLoopsUntilTheyAreStopped) {
    const auto speaker = MakeSdlSpeaker();
    int voice = 0;
    for (const char* path : {kTune, "Sound/Effect/fry"}) {
        speaker->Start(++voice, Service<Audio>().Clip(path), 1, true);
        EXPECT_TRUE(Becomes(true)) << path;
        speaker->Stop(voice);
        EXPECT_TRUE(Becomes(false)) << path;
    }
}

TEST_F(RealSpeaker, WithoutADeviceItIsSilentAndSaysNothing) {
    // The disk driver can't create its file in a folder that doesn't exist, and the second driver
    // is unknown to SDL, so opening fails in two different ways.
    setenv("SDL_DISKAUDIOFILE", (folder_ / "no/such/folder").c_str(), 1);
    for (const char* driver : {"disk", "no such driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto speaker = MakeSdlSpeaker();
        speaker->Start(1, Service<Audio>().Clip(kPop), 1, false);
        speaker->Stop(1);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_THAT(run_.log.warnings, IsEmpty());
}

}  // namespace
}  // namespace hall
