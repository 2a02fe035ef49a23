#include "pack/sound_programs.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "pack/content_error.h"

namespace hall::pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kVorbisQuality = "4";

/// A folder for the files that programs hand to each other; it goes when this does.
class Scratch {
public:
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "tastehall-sound-XXXXXX";
        if (!mkdtemp(name.data())) throw ContentError(name, "cannot be made");
        folder_ = name;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Path operator/(const char* name) const { return folder_ / name; }

private:
    Path folder_;
};

/// Runs a program, without a shell, and returns what it printed. A failure is laid at the door of `subject`.
std::string Run(std::vector<std::string> words, const Path& subject, const Scratch& scratch) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const Path log = scratch / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw ContentError(subject, "cannot run " + words[0] + ": " + std::strerror(error));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string printed = ReadFile(log);
    if (!succeeded) throw ContentError(subject, words[0] + " failed: " + printed);
    return printed;
}

Wave ReadSamples(const Path& file, int channels) {
    const std::string bytes = ReadFile(file);
    Wave wave{.channels = channels, .samples = std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty()) throw ContentError(file, "holds no sound");
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

/// How many frames the synthesizer makes at a time.
constexpr int kBlockFrames = 64;

/// What the library complains of on the thread that called it; a message for the error, if one comes.
thread_local std::string synthComplaint;

void KeepComplaint(int level, const char* message, void* /*unused*/) {
    if (level <= FLUID_ERR && synthComplaint.empty()) synthComplaint = message;
}

/// The synthesizer's library, with a MIDI player, for one tune. It renders into memory: no sound device is opened.
struct Synthesizer {
    Synthesizer() {
        static std::once_flag quieted;
        std::call_once(quieted, [] {
            for (const int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, KeepComplaint, nullptr);
            for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
        });
        synthComplaint.clear();
        settings = new_fluid_settings();
        if (!settings) throw ContentError(kSoundFont, "cannot be played: the synthesizer has no memory");
    }
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;
    ~Synthesizer() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    /// Makes the synthesizer and its player from the settings.
    void Start() {
        synth = new_fluid_synth(settings);
        if (synth) player = new_fluid_player(synth);
        if (!player) Fail("cannot be played");
    }

    [[noreturn]] static void Fail(const std::string& what) {
        throw ContentError(kSoundFont, synthComplaint.empty() ? what : what + ": " + synthComplaint);
    }

    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
};

}  // namespace

std::string ScoreToMidi(const Path& score) {
    const Scratch scratch;
    const Path midi = scratch / "tune.mid";
    const std::string printed = Run({"abc2midi", std::filesystem::absolute(score), "-o", midi}, score, scratch);
    // abc2midi does what it can with a faulty score, and ends as if all were well.
    for (const char* complaint : {"Error", "Warning", "No tune"}) {
        if (const auto at = printed.find(complaint); at != std::string::npos) {
            throw ContentError(score, printed.substr(at, printed.find('\n', at) - at));
        }
    }
    return ReadFile(midi);
}

Wave PlayMidi(std::string_view midi) {
    if (!std::filesystem::exists(kSoundFont)) throw ContentError(kSoundFont, "is missing");
    Synthesizer synth;
    // Unpacking only the instruments that play saves several seconds a tune.
    fluid_settings_setint(synth.settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(synth.settings, "synth.lock-memory", 0);  // nothing plays in real time
    fluid_settings_setnum(synth.settings, "synth.sample-rate", kSampleRate);
    // The player keeps time by the samples made, so that a tune comes out the same however fast the machine.
    fluid_settings_setstr(synth.settings, "player.timing-source", "sample");
    synth.Start();
    if (fluid_synth_sfload(synth.synth, kSoundFont, 1) == FLUID_FAILED) Synthesizer::Fail("cannot be loaded");
    if (fluid_player_add_mem(synth.player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(synth.player) != FLUID_OK) {
        Synthesizer::Fail("cannot play the tune");
    }

    Wave wave{.channels = 2};
    std::vector<float> block(2 * kBlockFrames);
    while (fluid_player_get_status(synth.player) == FLUID_PLAYER_PLAYING) {
        if (fluid_synth_write_float(synth.synth, kBlockFrames, block.data(), 0, 2, block.data(), 1, 2) != FLUID_OK) {
            Synthesizer::Fail("stopped playing");
        }
        wave.samples.insert(wave.samples.end(), block.begin(), block.end());
    }
    if (wave.samples.empty()) Synthesizer::Fail("played no sound");
    return wave;
}

void WriteOgg(const Wave& wave, const Path& file) {
    const Scratch scratch;
    WriteFile(scratch / "in.f32",
              {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    // -R makes the same bytes on every run.
    Run({"sox", "-R", "-r", std::to_string(kSampleRate), "-c", std::to_string(wave.channels), scratch / "in.f32", "-C",
         kVorbisQuality, scratch / "out.ogg"},
        file, scratch);
    WriteFile(file, ReadFile(scratch / "out.ogg"));
}

Wave ReadOgg(const Path& file, int channels) {
    const Scratch scratch;
    Run({"sox", std::filesystem::absolute(file), "-c", std::to_string(channels), scratch / "out.f32"}, file, scratch);
    return ReadSamples(scratch / "out.f32", channels);
}

}  // namespace hall::pack
