/*
 * Plans the sound jobs and holds the work they do when run. Recipes are parsed while planning,
 * because one file yields several clips and a job must list its outputs; a score is only read for
 * its fingerprint, and is converted, played and encoded later.
 */
#include "pack/sound_jobs.h"

#include <set>

#include "pack/content_error.h"
#include "pack/sound_midi.h"
#include "pack/sound_programs.h"
#include "pack/sound_synth.h"

namespace hall::pack {
namespace {

/// Well below the effects, which are mostly between -16 and -22.
constexpr double kMusicLevel = -24;

void PackTune(const Path& score, const Path& output) {
    const std::string midi = ScoreToMidi(score);
    double seconds = 0;
    try {
        // Measured before the tune is played, so that a score that cannot loop fails early. The
        // exception does not know the score, so it is rethrown with its path.
        seconds = LoopSeconds(midi);
    } catch (const std::runtime_error& error) {
        throw ContentError(score, error.what());
    }
    Wave wave = PlayMidi(midi);
    wave.Fold(seconds);
    wave.Normalise(kMusicLevel);
    WriteOgg(wave, output);
}

Job TuneJob(const Path& score, const Path& folder) {
    const Path output = folder / score.filename().replace_extension(".ogg");
    // The paths are captured by value, as the job runs after this function has returned.
    return {{output}, Fingerprint("tune 1").Add(ReadFile(score)), [=] { PackTune(score, output); }};
}

Job EffectsJob(const Path& file, const Path& folder) {
    const std::string text = ReadFile(file);
    const std::vector<SoundRecipe> recipes = ParseSoundRecipes(text, file);
    std::vector<Path> outputs;
    for (const SoundRecipe& recipe : recipes) outputs.push_back(folder / (recipe.name + ".ogg"));
    const auto make = [=] {
        // Outputs were filled in the order of the recipes, so one index serves both.
        for (size_t i = 0; i < recipes.size(); ++i) WriteOgg(Synthesise(recipes[i]), outputs[i]);
    };
    // The whole text is hashed, so a change to one recipe affects every clip of the file.
    return {outputs, Fingerprint("effects 3").Add(text), make};
}

}  // namespace

std::vector<Job> SoundJobs(const Path& content, const Path& resources) {
    std::vector<Job> jobs;
    for (const Path& score : FilesUnder(content / "music", ".abc")) {
        jobs.push_back(TuneJob(score, resources / "Sound/BgMusic"));
    }
    std::set<Path> taken;
    for (const Path& file : FilesUnder(content / "sound", ".sound")) {
        jobs.push_back(EffectsJob(file, resources / "Sound/Effect"));
        for (const Path& output : jobs.back().outputs) {
            // The set spans all files: if two of them name a sound "click", both claim
            // Sound/Effect/click.ogg, and the later one is reported.
            if (!taken.insert(output).second) {
                throw ContentError(file, "another file has a sound named '" + output.stem().string() + "'");
            }
        }
    }
    return jobs;
}

}  // namespace hall::pack
