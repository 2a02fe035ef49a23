#include "pack/sound_wave.h"

#include <algorithm>
#include <cmath>

namespace hall::pack {
namespace {

constexpr double kHighestPeak = -3;
constexpr double kLoudnessSeconds = 0.1;
constexpr double kSilence = 1e-9;
constexpr double kQuietSeconds = 0.01;      // the stretch whose strength tells a quiet moment
constexpr double kCrossingSeconds = 0.002;  // how far from it to look for the wave to pass zero
constexpr double kQuietEnough = 2;          // times the energy of the quietest moment: 3 dB

// The walls' echoes share no common beat, or the room would hum a note of its own.
constexpr double kEchoSeconds[] = {0.0253, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533};
constexpr double kRoomSeconds = 0.7;  // for an echo to lose 60 dB
constexpr double kRoomTailSeconds = 0.2;
constexpr float kWallSoftness = 0.4F;

double ToDecibels(double factor) { return 20 * std::log10(std::max(factor, kSilence)); }

}  // namespace

double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

size_t Wave::SamplesIn(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * kSampleRate) * channels);
}

double Wave::Seconds() const { return static_cast<double>(samples.size()) / channels / kSampleRate; }

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return ToDecibels(peak);
}

double Wave::Loudness() const {
    const size_t window = SamplesIn(kLoudnessSeconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return ToDecibels(std::sqrt(most / static_cast<double>(window)));
}

void Wave::Normalise(double level) {
    const auto gain = static_cast<float>(FromDecibels(std::min(level - Loudness(), kHighestPeak - Peak())));
    for (float& sample : samples) sample *= gain;
}

void Wave::Fold(double seconds) {
    const size_t length = SamplesIn(seconds);
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::StartWhereQuiet() {
    const size_t size = samples.size();
    const size_t window = SamplesIn(kQuietSeconds);
    if (channels != 1 || size < window) return;
    const auto at = [&](size_t i) { return static_cast<double>(samples[i % size]); };
    // The energy of the stretch that ends just before sample `end`, going round.
    const auto energyBefore = [&](size_t end) {
        double energy = 0;
        for (size_t i = end + size - window; i < end + size; ++i) energy += at(i) * at(i);
        return energy;
    };

    // One that already ends in quiet keeps its start, which may be a note struck out of silence.
    size_t quietest = 0;
    double least = energyBefore(window / 2);
    for (size_t i = 1; i < size; ++i) {
        const double energy = energyBefore(i + window / 2);
        if (energy < least) {
            least = energy;
            quietest = i;
        }
    }
    if (energyBefore(0) <= kQuietEnough * least) quietest = 0;

    const size_t reach = SamplesIn(kCrossingSeconds);
    const auto nearZero = [&](size_t i) { return std::abs(at(i)) + std::abs(at(i + size - 1)); };
    size_t start = quietest;
    for (size_t i = quietest + size - reach; i <= quietest + size + reach; ++i) {
        if (nearZero(i) < nearZero(start)) start = i % size;
    }
    std::rotate(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(start), samples.end());
}

void Wave::AddRoom(double amount) {
    const size_t tail = SamplesIn(kRoomTailSeconds);
    samples.resize(samples.size() + tail);
    const std::vector<float> dry = samples;
    const auto share = static_cast<float>(amount / std::sqrt(std::size(kEchoSeconds)));
    for (const double seconds : kEchoSeconds) {
        const auto feedback = static_cast<float>(FromDecibels(-60 * seconds / kRoomSeconds));
        std::vector<float> underway(SamplesIn(seconds));
        float echo = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = underway[i % underway.size()];
            echo = std::lerp(slot, echo, kWallSoftness);
            slot = dry[i] + echo * feedback;
            samples[i] += echo * share * std::min(1.0F, static_cast<float>(dry.size() - i) / static_cast<float>(tail));
        }
    }
}

}  // namespace hall::pack
