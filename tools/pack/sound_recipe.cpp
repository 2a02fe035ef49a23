/*
 * Parses recipe text line by line into `SoundRecipe` records. A line starting with `effect` or
 * `loop` opens a recipe, and any later line starting with a voice adds a layer to the recipe
 * opened last, so line order carries meaning. Numeric settings go through tables of fields and
 * limits, on which the synthesizer relies. Helpers throw a plain `std::runtime_error`, to which
 * `ParseSoundRecipes` adds the file and line number.
 */
#include "pack/sound_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "pack/content_error.h"

namespace hall::pack {
namespace {

constexpr double kLongestSeconds = 20;
constexpr double kLowestHz = 20;
// Equal to the ceiling in sound_voice.cpp, where partials above it are left out: a tone that began
// higher would be silent.
constexpr double kHighestHz = 12000;

/// A setting that is one number within limits.
template <class Owner>
struct NumberSetting {
    std::string_view name;
    double Owner::*field;
    double least;
    double most;
};

constexpr NumberSetting<SoundRecipe> kRecipeSettings[] = {
    {"length", &SoundRecipe::loopLength, 0.1, kLongestSeconds},
    {"level", &SoundRecipe::level, -60, 0},
    {"room", &SoundRecipe::room, 0, 1},
};

// Least values above 0 matter: 0 in `length`, `release` or `count` means that the setting was not
// given, and `attack` and `focus` are divisors in sound_voice.cpp.
constexpr NumberSetting<SoundLayer> kLayerSettings[] = {
    {"at", &SoundLayer::at, 0, kLongestSeconds},
    {"length", &SoundLayer::length, 0.005, kLongestSeconds},
    {"attack", &SoundLayer::attack, 0.0001, kLongestSeconds},
    {"release", &SoundLayer::release, 0.001, kLongestSeconds},
    {"gain", &SoundLayer::gain, -60, 20},
    {"count", &SoundLayer::count, 1, 1000},
    {"every", &SoundLayer::every, 0, 2},
    {"over", &SoundLayer::over, 0, kLongestSeconds},
    {"step", &SoundLayer::step, -12, 12},
    {"fade", &SoundLayer::fade, -20, 0},
    {"spread", &SoundLayer::spread, 0, 24},
    {"focus", &SoundLayer::focus, 0.5, 50},
};

const std::map<std::string, Voice> kVoices = {
    {"sine", Voice::Sine}, {"marimba", Voice::Marimba}, {"bell", Voice::Bell}, {"pluck", Voice::Pluck},
    {"wood", Voice::Wood}, {"glass", Voice::Glass},     {"hum", Voice::Hum},   {"ha", Voice::Ha},
    {"hee", Voice::Hee},   {"noise", Voice::Noise},
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    // `getline` yields no last part after a closing separator, so "A4," would pass as one note
    // without this test. An empty part elsewhere, as in "A4,,C5", is left for the callers to
    // refuse.
    if (parts.empty() || text.back() == separator) throw std::runtime_error("a value is missing in '" + text + "'");
    return parts;
}

double Number(const std::string& text, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3dB" fails, and the negated comparison also turns away
    // NaN.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
        std::ostringstream message;
        message << "'" << text << "' is not a number from " << least << " to " << most;
        throw std::runtime_error(message.str());
    }
    return value;
}

/// "440", "A4" or "F#5".
double Frequency(const std::string& text) {
    // A letter's place in this string is its distance in semitones above C; the dots are the
    // sharps.
    constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return Number(text, kLowestHz, kHighestHz);
    const bool sharp = text[1] == '#';
    const double octave = Number(text.substr(sharp ? 2 : 1), 1, 8);
    const double semitone = static_cast<double>(kSemitones.find(text[0]) + (sharp ? 1 : 0));
    // "F#5" is semitone 5 + 1 = 6, one octave up: 440 * 2^(1 - 3/12), about 740 Hz. Octaves 1 to 8
    // span about 33 to 8372 Hz, so a note name stays within the limits without a check.
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12);
}

// "A4>A5,C5" gives two notes, the glide {440, 880} and the steady {523.25}. `Split` never returns
// an empty list, so each glide has the first point that `PlayNote` reads.
std::vector<Glide> Pitches(const std::string& text) {
    std::vector<Glide> pitches;
    for (const std::string& note : Split(text, ',')) {
        Glide& glide = pitches.emplace_back();
        for (const std::string& point : Split(note, '>')) glide.push_back(Frequency(point));
    }
    return pitches;
}

Wobble ReadWobble(const std::string& text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 2) throw std::runtime_error("'" + text + "' is not RATE,DEPTH");
    return {.rate = Number(parts[0], 0, 200), .depth = Number(parts[1], 0, 1)};
}

std::pair<std::string, std::string> ReadSetting(const std::string& word) {
    const auto parts = Split(word, '=');
    if (parts.size() != 2) throw std::runtime_error("'" + word + "' is not NAME=VALUE");
    return {parts[0], parts[1]};
}

template <class Owner, size_t N>
void SetNumber(Owner& owner, const NumberSetting<Owner> (&settings)[N], const std::string& name,
               const std::string& value) {
    const auto* setting = std::ranges::find(settings, name, &NumberSetting<Owner>::name);
    if (setting == std::end(settings)) throw std::runtime_error("unknown setting '" + name + "'");
    owner.*setting->field = Number(value, setting->least, setting->most);
}

SoundRecipe ReadHeading(bool loops, std::istream& words) {
    SoundRecipe recipe;
    words >> recipe.name;
    // This also catches a forgotten name: in "loop length=2" the setting is read as the name, and
    // '=' is not allowed there.
    if (recipe.name.empty() ||
        recipe.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        throw std::runtime_error("a sound needs a name of small letters, digits and '_'");
    }
    for (std::string word; words >> word;) {
        const auto [name, value] = ReadSetting(word);
        SetNumber(recipe, kRecipeSettings, name, value);
    }
    if (loops != (recipe.loopLength > 0)) throw std::runtime_error("a loop needs a length, and an effect takes none");
    return recipe;
}

SoundLayer ReadLayer(const std::string& voice, std::istream& words, bool inLoop) {
    if (!kVoices.contains(voice)) throw std::runtime_error("unknown voice '" + voice + "'");
    SoundLayer layer;
    layer.voice = kVoices.at(voice);
    for (std::string word; words >> word;) {
        const auto [name, value] = ReadSetting(word);
        if (name == "pitch") {
            layer.pitches = Pitches(value);
        } else if (name == "vibrato") {
            layer.vibrato = ReadWobble(value);
        } else if (name == "tremolo") {
            layer.tremolo = ReadWobble(value);
        } else {
            SetNumber(layer, kLayerSettings, name, value);
        }
    }
    // Settings come in any order, so these checks wait for the end of the line.
    if (layer.pitches.empty()) throw std::runtime_error("a layer needs a pitch");
    // `Synthesise` turns a layer without a length into a drone, which uses just the first point of
    // the first pitch; further pitches or a glide would be lost.
    if (layer.length == 0 && !(inLoop && layer.pitches.size() == 1 && layer.pitches[0].size() == 1)) {
        throw std::runtime_error("a layer needs a length, unless it holds one pitch all round a loop");
    }
    // Each pitch then plays once. `AddNotes` goes round the pitches, so three of them with count=5
    // play as 1, 2, 3, 1, 2.
    if (layer.count == 0) layer.count = static_cast<double>(layer.pitches.size());
    return layer;
}

void ReadLine(const std::string& line, std::vector<SoundRecipe>& recipes) {
    std::istringstream words(line);
    std::string first;
    // A '#' opens a comment only at the start of a line, since notes such as "F#5" contain one.
    if (!(words >> first) || first.starts_with('#')) return;
    if (first == "effect" || first == "loop") {
        SoundRecipe recipe = ReadHeading(first == "loop", words);
        if (std::ranges::count(recipes, recipe.name, &SoundRecipe::name) > 0) {
            throw std::runtime_error("a second sound named '" + recipe.name + "'");
        }
        recipes.push_back(std::move(recipe));
    } else if (recipes.empty()) {
        throw std::runtime_error("expected 'effect' or 'loop'");
    } else {
        // Any other first word is taken for a voice, so a misspelt `effect` after the first recipe
        // is reported as an unknown voice.
        recipes.back().layers.push_back(ReadLayer(first, words, recipes.back().loopLength > 0));
    }
}

}  // namespace

std::vector<SoundRecipe> ParseSoundRecipes(std::string_view text, const std::string& file) {
    std::vector<SoundRecipe> recipes;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            ReadLine(line, recipes);
        } catch (const std::runtime_error& error) {
            throw ContentError(file + ":" + std::to_string(number), error.what());
        }
    }
    // Layers follow their heading, so a recipe is known to be empty only after the last line; the
    // error names no line.
    for (const SoundRecipe& recipe : recipes) {
        if (recipe.layers.empty()) throw ContentError(file, "'" + recipe.name + "' has no layers");
    }
    return recipes;
}

}  // namespace hall::pack
