/*
 * Checks sounds at three stages: the encoded clips in the data folder, recipes synthesised from
 * text, and scores turned into MIDI and played. The helpers reduce a wave to figures, such as the
 * step at its seam or its likeness to another, and the tests hold those against limits. The checks
 * of packed clips read the encoded files, so they see what encoding did; the others start from
 * text in the test itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <numeric>
#include <utility>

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
// The names pourice, putdecor, sauce and water are in kShots too, so those clips must pass the
// checks for both.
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
    // The largest step in the first and last 5 ms sets the measure, so a bright clip may jump
    // further than a dull one. The wave needs at least 5 ms of samples.
    for (size_t i = 1; i < wave.SamplesIn(0.005); ++i) {
        const size_t back = samples.size() - i;
        usual = std::max({usual, std::abs(samples[i] - samples[i - 1]), std::abs(samples[back] - samples[back - 1])});
    }
    return std::abs(samples.front() - samples.back()) > usual + kInaudible;
}

/// How loud a loop is, in dB, in 20 ms windows every 5 ms all round it: first the windows near its seam, where
/// it comes round from its end to its start, then all the others.
std::pair<std::vector<double>, std::vector<double>> LoudnessAround(const Wave& wave) {
    const size_t size = wave.samples.size();
    const size_t window = wave.SamplesIn(0.02);
    std::pair<std::vector<double>, std::vector<double>> loudness;
    for (size_t centre = 0; centre < size; centre += wave.SamplesIn(0.005)) {
        double energy = 0;
        // Adding size keeps the unsigned start from falling below zero, and the remainder wraps
        // the window round the loop. With 1000 samples, a window of 100 and centre 0, i runs from
        // 950 to 1049 and reads 950 to 999, then 0 to 49.
        for (size_t i = centre + size - window / 2; i < centre + size + window / 2; ++i) {
            energy += std::pow(wave.samples[i % size], 2);
        }
        // The seam can be near on either side, so the shorter way round counts. The 1e-18 added
        // below keeps the logarithm finite: silence reads as -180 dB.
        const bool nearSeam = std::min(centre, size - centre) < wave.SamplesIn(0.05);
        (nearSeam ? loudness.first : loudness.second).push_back(10 * std::log10(energy / window + 1e-18));
    }
    return loudness;
}

/// 1 for clips that start alike at any volume, and near 0 for unrelated ones.
double Likeness(const Wave& a, const Wave& b) {
    const size_t count = std::min({a.samples.size(), b.samples.size(), a.SamplesIn(0.25)});
    const auto dot = [count](const Wave& x, const Wave& y) {
        return std::inner_product(x.samples.data(), x.samples.data() + count, y.samples.data(), 0.0);
    };
    // Dividing by the root of both energies cancels the volume: if b is half of a, the product and
    // the root are both half of a's energy, which gives 1. The absolute value makes an inverted
    // copy count as alike.
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

TEST(PackedSound, EveryClipIsAudibleUnclippedAndItsOwn) {
    std::map<std::string, Wave> clips;
    for (const std::string& name : kTunes) clips[name] = Packed("BgMusic", name);
    // Names in both lists load the same file under the same key, so no clip is compared with
    // itself.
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

TEST(PackedSound, ShotsAreShortAndStartAndEndWithoutAClick) {
    for (const std::string& name : kShots) {
        const Wave wave = Packed("Effect", name);
        EXPECT_LT(wave.Seconds(), 3) << name;
        // A clip that begins or ends away from zero makes a sudden jump, which is heard as a
        // click.
        EXPECT_NEAR(wave.samples.front(), 0, 0.01) << name;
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

TEST(PackedSound, FlowingLoopsDipNoDeeperAtTheirSeamThanInside) {
    constexpr double kLikeAnyOther = 3;  // dB: one 20 ms of noise is never quite as strong as the next
    for (const std::string name :
         {"water", "pour", "sauce", "cream", "machine", "mix", "fry", "grill", "bake", "freeze"}) {
        const auto [seam, inside] = LoudnessAround(Packed("Effect", name));
        // If the quietest window inside is at -30 dB, those near the seam must stay above -33.
        EXPECT_GT(std::ranges::min(seam), std::ranges::min(inside) - kLikeAnyOther) << name;
    }
}

TEST(SoundRecipe, WhatRingsPastTheEndOfALoopComesRound) {
    const auto played = [](const std::string& recipe) {
        return Synthesise(ParseSoundRecipes(recipe, "a.sound").at(0));
    };
    const auto energy = [](const Wave& wave) {
        return std::inner_product(wave.samples.begin(), wave.samples.end(), wave.samples.begin(), 0.0);
    };
    // At this pitch the waves do not fill one second evenly, so a plain cut there would leave a
    // step.
    Wave drone = played("loop a length=1 level=-10\nsine pitch=100.3");
    // This note runs from 0.95 to 1.45 s in a loop of 1 s, so its last 0.45 s must come round.
    const Wave note = played("loop a length=1 level=-10\nsine pitch=105 at=0.95 length=0.5");
    for (const Wave* wave : {&std::as_const(drone), &note}) {
        EXPECT_DOUBLE_EQ(wave->Seconds(), 1);
        EXPECT_FALSE(HasSeam(*wave));
    }
    // All of the note is there, wherever the loop now starts.
    EXPECT_NEAR(energy(note) / energy(played("effect a level=-10\nsine pitch=105 length=0.5")), 1, 0.01);

    // Near 100 Hz, 1/400 s is a quarter wave, so the end no longer meets the start. This shows
    // that HasSeam does find a seam.
    drone.samples.resize(drone.samples.size() - kSampleRate / 400);
    EXPECT_TRUE(HasSeam(drone)) << "a quarter wave short";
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
    // The process id keeps test runs at the same time from sharing the file.
    const Path score = Path(testing::TempDir()) / ("tastehall-score-" + std::to_string(getpid()) + ".abc");
    const std::string heading = "X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

    WriteFile(score, heading + "|: CDEF | G2 z2 :|\n");
    const std::string midi = ScoreToMidi(score);
    // Two bars of four beats, played twice for the repeat, are 16 beats of half a second each; the
    // closing rest counts too.
    EXPECT_DOUBLE_EQ(LoopSeconds(midi), 8);
    // The last note rings out a little beyond the end of the loop.
    const Wave played = PlayMidi(midi);
    EXPECT_EQ(played.channels, 2);
    EXPECT_GT(played.Seconds(), 8);
    EXPECT_LT(played.Seconds(), 11);
    EXPECT_GT(played.Peak(), -40);

    // The second bar, GAB, has three beats where the metre asks for four, and a warning is enough
    // to refuse the score.
    WriteFile(score, heading + "CDEF | GAB | cBAG | C4 |]\n");
    EXPECT_THAT([&] { ScoreToMidi(score); },
                ThrowsMessage<ContentError>(HasSubstr(score.string() + ": Warning in line")));
    std::filesystem::remove(score);
}

}  // namespace
}  // namespace hall::pack
