#pragma once

#include <cstddef>
#include <vector>

namespace hall::pack {

constexpr int kSampleRate = 44100;

/// Sound as samples from -1 to 1; the channels of one moment lie side by side.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    /// How many samples, of all channels together, make that many seconds.
    size_t SamplesIn(double seconds) const;
    double Seconds() const;

    /// The largest sample, in dB of full scale.
    double Peak() const;
    /// The strength of the loudest tenth of a second in dB, which is about how the ear judges a short sound.
    double Loudness() const;

    /// Sets the loudness to `level`, or lower where a peak would leave the encoder too little headroom.
    void Normalise(double level);
    /// Makes a seamless loop of that length: whatever rings on beyond it is added to the start.
    void Fold(double seconds);
    /// Turns a seamless loop round to start in its quietest moment, where the wave passes closest to zero. Looped,
    /// nothing changes; played once, it then starts and stops there without a click. One that already ends in quiet
    /// stays as it is.
    void StartWhereQuiet();
    /// Lets a one-channel sound ring on in a small room; `amount` is from 0 to 1.
    void AddRoom(double amount);
};

/// The factor that a gain in dB stands for.
double FromDecibels(double decibels);

}  // namespace hall::pack
