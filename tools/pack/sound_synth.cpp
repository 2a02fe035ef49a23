#include "pack/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "pack/sound_voice.h"

namespace hall::pack {
namespace {

constexpr double kScatterDecibels = 7;  // how much weaker than the rest a scattered note may be
constexpr double kOverlapSeconds = 0.1;

void Mix(Wave& wave, const std::vector<float>& note, double at, double decibels) {
    const size_t start = wave.SamplesIn(at);
    const auto gain = static_cast<float>(FromDecibels(decibels));
    wave.samples.resize(std::max(wave.samples.size(), start + note.size()));
    for (size_t i = 0; i < note.size(); ++i) wave.samples[start + i] += note[i] * gain;
}

void AddNotes(Wave& wave, const SoundLayer& layer, std::minstd_rand& random) {
    const auto chance = [&random] { return static_cast<double>(random()) / std::minstd_rand::max(); };
    for (int i = 0; i < layer.count; ++i) {
        double at = layer.at + i * layer.every;
        double gain = layer.gain + i * layer.fade;
        if (layer.over > 0) {
            // Each note has a slot of its own, so that chance leaves no long gaps and no heaps.
            at += layer.over * (i + chance()) / layer.count;
            gain -= kScatterDecibels * chance();
        }
        const double semitones = i * layer.step + layer.spread * (2 * chance() - 1);
        Glide glide = layer.pitches[static_cast<size_t>(i) % layer.pitches.size()];
        for (double& frequency : glide) frequency *= std::exp2(semitones / 12);
        Mix(wave, PlayNote(layer, glide, random()), at, gain);
    }
}

/// A layer that sounds all round a loop: one note, a little longer than the loop, whose end fades into its start.
void AddDrone(Wave& wave, SoundLayer layer, double loopLength, std::minstd_rand& random) {
    // Whatever swings must do so a whole number of times, to meet itself in step.
    const auto fitted = [loopLength](double rate) { return std::round(rate * loopLength) / loopLength; };
    layer.vibrato.rate = fitted(layer.vibrato.rate);
    layer.tremolo.rate = fitted(layer.tremolo.rate);
    layer.attack = layer.release = kOverlapSeconds;
    layer.length = loopLength + kOverlapSeconds;
    Mix(wave, PlayNote(layer, {fitted(layer.pitches[0][0])}, random()), 0, layer.gain);
}

}  // namespace

Wave Synthesise(const SoundRecipe& recipe) {
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    std::minstd_rand random(seed);
    Wave wave;
    for (const SoundLayer& layer : recipe.layers) {
        if (layer.length > 0) {
            AddNotes(wave, layer, random);
        } else {
            AddDrone(wave, layer, recipe.loopLength, random);
        }
    }
    if (recipe.room > 0) wave.AddRoom(recipe.room);
    if (recipe.loopLength > 0) {
        wave.Fold(recipe.loopLength);
        wave.StartWhereQuiet();
    }
    wave.Normalise(recipe.level);
    return wave;
}

}  // namespace hall::pack
