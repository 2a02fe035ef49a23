#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hall::pack {

enum class Voice { Sine, Marimba, Bell, Pluck, Wood, Glass, Hum, Ha, Hee, Noise };

/// A regular swing of pitch or strength: so many a second, and so deep, as a fraction.
struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// The frequencies, in Hz, that one note passes through at an even pace.
using Glide = std::vector<double>;

/// One line of a recipe. The settings are explained in content/sound/README.md.
struct SoundLayer {
    Voice voice = Voice::Sine;
    std::vector<Glide> pitches;
    double at = 0;
    double length = 0;
    double attack = 0.003;
    double release = 0;
    double gain = 0;
    double count = 0;
    double every = 0;
    double over = 0;
    double step = 0;
    double fade = 0;
    double spread = 0;
    double focus = 1;
    Wobble vibrato;
    Wobble tremolo;
};

/// How to make one effect.
struct SoundRecipe {
    std::string name;
    double loopLength = 0;  ///< Seconds; 0 for an effect that plays once.
    double level = -18;
    double room = 0;
    std::vector<SoundLayer> layers;
};

/// Reads the recipes of one file. Throws `ContentError`, naming `file` and the line.
std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text, const std::string& file);

}  // namespace hall::pack
