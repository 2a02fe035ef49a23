#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <numeric>

#include "pack/content_error.h"
#include "pack/sound_midi.h"
#include "pack/sound_programs.h"
#include "pack/sound_synth.h"

namespace hall::pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Names = std::vector<std::string>;

const Names kTunes = {"bgm_ui", "bgm_game1", "bgm_game2", "bgm_game3", "bgm_game4", "bgm_game5"};
const Names kShots = {
    "button",    "wrong",    "right1",    "right2",     "right3",  "wrong1",     "wrong2",     "choose1",    "choose2",
    "arrow",     "bubble",   "choose",    "chop",       "coin",    "coin2",      "donutshape", "down",       "icecream",
    "jingle",    "leave",    "levelfail", "levelup",    "move",    "popbox",     "pourice",    "put",        "put1",
    "putdecor",  "putright", "putwrong",  "refresh",    "sauce",   "stir",       "string",     "threelevel", "twolevel",
    "unlockpop", "water",    "boy_laugh", "girl_laugh", "loading", "pass_ball1", "pass_ball2"};
const Names kLoops = {"bake", "cream", "dough",   "freeze",    "fry",      "grill", "ketchup", "machine",
                      "mix",  "pour",  "pourice", "putbubble", "putdecor", "sauce", "spray",   "water"};

/// A clip as the game gets it, after encoding.
Wave Packed(const std::string& folder, const std::string& name) {
    return ReadOgg(Path(TASTEHALL_DATA_DIR) / "Resources/Sound" / folder / (name + ".ogg"), 1);
}

/// Whether the step from the last sample to the first stands out from the steps of the milliseconds around it.
bool HasSeam(const Wave& wave) {
    constexpr float kInaudible = 0.005F;
    const std::vector<float>& samples = wave.samples;
    float usual = 0;
    for (size_t i = 1; i < wave.SamplesIn(0.005); ++i) {
        const size_t back = samples.size() - i;
        usual = std::max({usual, std::abs(samples[i] - samples[i - 1]), std::abs(samples[back] - samples[back - 1])});
    }
    return std::abs(samples.front() - samples.back()) > usual + kInaudible;
}

/// 1 for clips that start alike at any volume, and near 0 for unrelated ones.
double Likeness(const Wave& a, const Wave& b) {
    const size_t count = std::min({a.samples.size(), b.samples.size(), a.SamplesIn(0.25)});
    const auto dot = [count](const Wave& x, const Wave& y) {
        return std::inner_product(x.samples.data(), x.samples.data() + count, y.samples.data(), 0.0);
    };
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

TEST(PackedSound, EveryClipIsAudibleUnclippedAndItsOwn) {
    std::map<std::string, Wave> clips;
    for (const std::string& name : kTunes) clips[name] = Packed("BgMusic", name);
    for (const Names& names : {kShots, kLoops}) {
        for (const std::string& name : names) clips[name] = Packed("Effect", name);
    }
    for (auto clip = clips.begin(); clip != clips.end(); ++clip) {
        const auto& [name, wave] = *clip;
        EXPECT_GT(wave.Loudness(), -32) << name;
        EXPECT_LT(wave.Loudness(), -15) << name;
        EXPECT_LT(wave.Peak(), -2) << name;
        for (auto other = clips.begin(); other != clip; ++other) {
            EXPECT_LT(Likeness(wave, other->second), 0.9) << name << " and " << other->first;
        }
    }
}

TEST(PackedSound, ShotsAreShortAndEndWithoutAClick) {
    for (const std::string& name : kShots) {
        const Wave wave = Packed("Effect", name);
        EXPECT_LT(wave.Seconds(), 3) << name;
        EXPECT_NEAR(wave.samples.back(), 0, 0.01) << name;
    }
}

TEST(PackedSound, LoopsAndTunesHaveNoSeam) {
    for (const std::string& name : kLoops) EXPECT_FALSE(HasSeam(Packed("Effect", name))) << name;
    for (const std::string& name : kTunes) {
        const Wave wave = Packed("BgMusic", name);
        EXPECT_FALSE(HasSeam(wave)) << name;
        EXPECT_GT(wave.Seconds(), 30) << name;
    }
}

TEST(SoundRecipe, WhatRingsPastTheEndOfALoopComesRound) {
    for (const std::string layer : {"sine pitch=100.3", "sine pitch=105 at=0.95 length=0.5"}) {
        Wave wave = Synthesise(ParseSoundRecipes("loop a length=1 level=-10\n" + layer, "a.sound").at(0));
        EXPECT_DOUBLE_EQ(wave.Seconds(), 1);
        EXPECT_FALSE(HasSeam(wave)) << layer;

        Wave start{.samples = {wave.samples.begin(), wave.samples.begin() + kSampleRate / 10}};
        EXPECT_GT(start.Loudness(), -15) << layer;

        wave.samples.resize(wave.samples.size() - kSampleRate / 400);
        EXPECT_TRUE(HasSeam(wave)) << "a quarter wave short: " << layer;
    }
}

TEST(SoundRecipe, ABrokenOneNamesItsPlaceAndFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"effect a\nkazoo pitch=C5 length=1", "a.sound:2: unknown voice 'kazoo'"},
        {"effect a\n\n# note\nbell pitch=C5 lenght=1", "a.sound:4: unknown setting 'lenght'"},
        {"effect a\nbell pitch=H5 length=1", "a.sound:2: 'H5' is not a number"},
        {"effect a\nbell pitch=C5, length=1", "a.sound:2: a value is missing"},
        {"effect a\nbell pitch=C5 length=-1", "a.sound:2: '-1' is not a number from"},
        {"effect a\nbell pitch=C5", "a.sound:2: a layer needs a length"},
        {"effect ../a", "a.sound:1: a sound needs a name"},
        {"loop a", "a.sound:1: a loop needs a length"},
        {"effect a\neffect a", "a.sound:2: a second sound named 'a'"},
        {"effect a", "a.sound: 'a' has no layers"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ParseSoundRecipes(fault.first, "a.sound"); },
                    ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
}

TEST(Score, LoopsOnTheBeatAndRefusesAShortBar) {
    const Path score = Path(testing::TempDir()) / ("tastehall-score-" + std::to_string(getpid()) + ".abc");
    const std::string heading = "X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

    WriteFile(score, heading + "|: CDEF | G2 z2 :|\n");
    EXPECT_DOUBLE_EQ(LoopSeconds(ScoreToMidi(score)), 8);

    WriteFile(score, heading + "CDEF | GAB | cBAG | C4 |]\n");
    EXPECT_THAT([&] { ScoreToMidi(score); },
                ThrowsMessage<ContentError>(HasSubstr(score.string() + ": Warning in line")));
    std::filesystem::remove(score);
}

}  // namespace
}  // namespace hall::pack
