#include "pack/sound_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "pack/sound_wave.h"

namespace hall::pack {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHz = 12000;  // above this a partial only makes a sound shrill
constexpr double kDyingAway = 4.5;    // a struck note has lost about 40 dB at its end
constexpr double kLastFadeShare = 0.15;

/// One of the pure tones that make up a voice.
struct Partial {
    double ratio;
    double strength;
    double damping = 0;  ///< How much sooner than the note itself it dies.
};

/// A band of overtones that the mouth lets through.
struct Formant {
    double centre;
    double width;
    double strength;
};

std::vector<Partial> Vowel(double pitch, std::initializer_list<Formant> formants) {
    constexpr int kOvertones = 10;
    std::vector<Partial> partials;
    for (double ratio = 1; ratio <= kOvertones; ++ratio) {
        double strength = 0;
        for (const Formant& formant : formants) {
            strength += formant.strength / (1 + std::pow((ratio * pitch - formant.centre) / formant.width, 2));
        }
        partials.push_back({ratio, strength});
    }
    return partials;
}

std::vector<Partial> PartialsOf(Voice voice, double pitch) {
    switch (voice) {
        case Voice::Marimba: return {{1, 1}, {4, 0.3, 10}, {9.9, 0.08, 35}};
        case Voice::Bell: return {{1, 1}, {2, 0.1, 2}, {2.76, 0.22, 6}, {5.4, 0.07, 16}};
        case Voice::Pluck: return {{1, 0.9}, {2, 0.5, 2}, {3, 0.3, 5}, {4, 0.15, 8}, {5, 0.1, 12}, {6, 0.05, 16}};
        case Voice::Wood: return {{1, 1, 2}, {1.58, 0.45, 5}, {2.57, 0.3, 9}, {4.1, 0.12, 14}};
        case Voice::Glass: return {{1, 0.8}, {1.51, 0.3, 2}, {2.32, 0.45, 4}, {3.73, 0.15, 8}};
        case Voice::Hum: return {{1, 0.7}, {2, 0.5}, {3, 0.4}, {4, 0.2}, {5, 0.14}, {6, 0.07}, {7, 0.04}};
        case Voice::Ha: return Vowel(pitch, {{430, 150, 0.5}, {1000, 220, 1}, {1600, 220, 0.5}, {3300, 300, 0.1}});
        case Voice::Hee: return Vowel(pitch, {{520, 170, 1}, {3000, 300, 0.22}, {3800, 300, 0.12}});
        case Voice::Sine:
        case Voice::Noise: break;
    }
    return {{1, 1}};
}

/// White noise through two band filters in a row, whose centre may move from sample to sample.
class BandNoise {
public:
    BandNoise(double focus, uint_fast32_t seed) : focus_(focus), random_(seed) {}

    double Next(double frequency) {
        frequency = std::clamp(frequency, 1.0, kHighestHz);
        const double tuning = std::tan(kPi * frequency / kSampleRate);
        double sample = 2 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        for (Stage& stage : stages_) {
            const double band = (stage.band + tuning * (sample - stage.low)) / (1 + tuning * (tuning + 1 / focus_));
            stage.band = 2 * band - stage.band;
            stage.low += 2 * tuning * band;
            sample = band / focus_;
        }
        // A narrow band lets little through; make up for that, so that noise is about as strong as a tone.
        return sample * std::sqrt(focus_ * kSampleRate / frequency / 2);
    }

private:
    struct Stage {
        double band = 0;
        double low = 0;
    };

    double focus_;
    std::minstd_rand random_;
    Stage stages_[2];
};

double PitchAt(const Glide& glide, double progress) {
    const double place = progress * static_cast<double>(glide.size() - 1);
    const auto from = static_cast<size_t>(place);
    const size_t to = std::min(from + 1, glide.size() - 1);
    return glide[from] * std::pow(glide[to] / glide[from], place - std::floor(place));
}

double Envelope(const SoundLayer& layer, double time) {
    const bool struck = layer.release == 0;
    const double release = struck ? layer.length * kLastFadeShare : layer.release;
    const double edges = std::min(1.0, time / layer.attack) * std::min(1.0, (layer.length - time) / release);
    const double decay = struck ? std::exp(-kDyingAway * std::max(0.0, time - layer.attack) / layer.length) : 1;
    const double tremolo = 1 - layer.tremolo.depth * (1 + std::cos(2 * kPi * layer.tremolo.rate * time)) / 2;
    // Two fading noises add up by their power and two tones by their height; either way an overlap stays level.
    const double shaped = layer.voice == Voice::Noise ? std::sin(edges * kPi / 2) : edges;
    return shaped * decay * tremolo;
}

}  // namespace

std::vector<float> PlayNote(const SoundLayer& layer, const Glide& glide, uint_fast32_t noiseSeed) {
    const std::vector<Partial> partials = PartialsOf(layer.voice, glide[0]);
    BandNoise noise(layer.focus, noiseSeed);
    std::vector<float> samples(static_cast<size_t>(layer.length * kSampleRate));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.length;
        const double vibrato = 1 + layer.vibrato.depth * std::sin(2 * kPi * layer.vibrato.rate * time);
        const double pitch = PitchAt(glide, progress) * vibrato;
        double sample = 0;
        if (layer.voice == Voice::Noise) {
            sample = noise.Next(pitch);
        } else {
            for (const Partial& partial : partials) {
                if (partial.ratio * glide[0] <= kHighestHz) {
                    sample +=
                        partial.strength * std::exp(-partial.damping * progress) * std::sin(partial.ratio * phase);
                }
            }
            phase += 2 * kPi * pitch / kSampleRate;
        }
        samples[i] = static_cast<float>(sample * Envelope(layer, time));
    }
    return samples;
}

}  // namespace hall::pack
