/*
 * Plays one order in a game of its own and reports on it. Play builds the run, stores the settings
 * that open the truck, launches, and lets a Player go from the counter to the result. Album and
 * FrameChecker hook into that Player: one saves a picture at each moment it announces, the other
 * takes over how a frame is run. Warnings gather in the run's log and are copied into the Outcome
 * at the end.
 */
#include "play/order.h"

#include <cstdio>
#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/system/settings_store.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resources_manager.h"

namespace hall::play {
namespace {

/// Saves numbered screenshots, named by the order, the step and the moment.
class Album {
public:
    // Holds references, so the run and the order must outlive it. A folder that already exists is
    // no error.
    Album(TestRun& run, const Order& order) : run_(run), order_(order) {
        std::filesystem::create_directories(order.shotsFolder);
    }

    void operator()(const std::string& moment) {
        const MiniGameUi* kitchen = Service<Scene>().Find<MiniGameUi>();
        char numbers[32];
        // The first picture of level 3 gets "_03_01_". Two ints of up to 11 characters and three
        // underscores fit the 32.
        std::snprintf(numbers, sizeof numbers, "_%02d_%02d_", order_.level, ++taken_);
        run_.Screenshot().SavePng(Text(order_.shotsFolder, '/', order_.food, numbers,
                                       kitchen ? kitchen->currentStep + '_' : "", moment, ".png"));
    }

private:
    TestRun& run_;
    const Order& order_;
    int taken_ = 0;
};

/// Where the game is: its scene, and the kitchen's step.
std::string Whereabouts() {
    const Ref<ResourcesManager> resources = ResourcesManager::Instance();
    const MiniGameUi* kitchen = Service<Scene>().Find<MiniGameUi>();
    return Text(resources ? resources->SceneName() : Service<Scene>().Name(),
                kitchen ? " \"" + kitchen->currentStep + '"' : "");
}

/// Draws every frame, and compares every so many of them with the same frame drawn whole by a fresh renderer.
/// With a folder for screenshots, it saves both pictures of a frame that differs in touching pixels.
class FrameChecker {
public:
    FrameChecker(TestRun& run, const Order& order, FrameTally& tally) : run_(run), order_(order), tally_(tally) {}

    void operator()() {
        run_.Step();
        ++frame_;
        // drawn_ grows only when Draw returns true, so a compareEvery of 3 picks the 3rd, 6th and
        // 9th drawn frames, while frame_ counts the others too. It must not be 0 here, as it is a
        // divisor; Play installs the checker only above 0.
        if (!run_.Draw() || ++drawn_ % order_.compareEvery != 0) return;
        const Image parts = Service<Renderer>().LastFrame();
        const Image whole = Renderer().Screenshot();
        const FrameDifference difference = Compare(parts, whole);
        tally_.Add(difference, Text("frame ", frame_, " in ", Whereabouts()));
        if (difference.largestRegion < 2 || order_.shotsFolder.empty()) return;
        const std::string name = Text(order_.shotsFolder, '/', order_.food, '_', order_.level, "_frame_", frame_);
        parts.SavePng(name + "_parts.png");
        whole.SavePng(name + "_whole.png");
    }

private:
    TestRun& run_;
    const Order& order_;
    FrameTally& tally_;
    int frame_ = 0;
    int drawn_ = 0;
};

// Looks for loops first, then compares the count of vibrations before and after some more time.
// That time is run past the player, so it is missing from the player's frame count.
void NoteWhatOutlivedTheKitchen(TestRun& run, std::vector<std::string>& warnings) {
    for (const std::string& loop : run.sounds.Looping("Sound/Effect")) warnings.push_back("Still looping: " + loop);
    const int vibrations = run.device.vibrations;
    run.Advance(1);
    if (run.device.vibrations != vibrations) warnings.emplace_back("Still vibrating");
}

}  // namespace

void PrepareTruck(const std::string& food, int level) {
    Settings().SetInt(food + "CarLock", 1);
    Settings().SetInt(food + "Level", level);
}

Outcome Play(const Order& order) {
    TestOptions options = order.options;
    // Every level gets a run of luck of its own.
    options.seed = options.seed * 100 + order.level;
    TestRun run(options);
    PrepareTruck(order.food, order.level);
    run.Launch();

    // The player's chance starts from the same number as the game's: seed 2 at level 3 gives 203
    // for both.
    Player player(run, order.style, options.seed);
    if (!order.shotsFolder.empty()) player.onSight = Album(run, order);
    Outcome outcome;
    if (order.compareEvery > 0) player.runFrame = FrameChecker(run, order, outcome.comparison);

    // When a step throws, the rest of this block is skipped: finished stays false, and stars and
    // coins stay 0 unless Cook had returned.
    Guarded([&] {
        player.GoToCounter(order.food);
        player.TakeOrder();
        player.Cook();
        outcome.stars = GameData::Instance().starNum;
        outcome.coins = GameData::Instance().coinNum;
        if (!GameData::Instance().foodSprite) LogError("The order was served without a picture");
        player.CollectResult();
        outcome.finished = true;
        // The order already counts as finished, but anything found here becomes a warning and
        // makes it unclean.
        NoteWhatOutlivedTheKitchen(run, run.log.warnings);
    });
    outcome.frames = player.Frames();
    outcome.warnings = run.log.warnings;
    return outcome;
}

const char* NameOf(Style style) {
    constexpr const char* kNames[] = {"perfect", "wrong", "monkey"};
    // Indexed by the value of the enum, so the names must stand in the order of Style, and a new
    // style needs its own.
    return kNames[static_cast<int>(style)];
}

// Strings go in without escaping, so a food's name must hold no quote or backslash. The
// comparison's fields appear only when comparing was asked for: largest_difference is a region's
// count of pixels, most_apart a distance between channels.
std::string Report(const Order& order, const Outcome& outcome) {
    const FrameTally& compared = outcome.comparison;
    return Text(R"({"food":")", order.food, R"(","level":)", order.level, R"(,"style":")", NameOf(order.style),
                R"(","finished":)", outcome.finished ? "true" : "false", R"(,"stars":)", outcome.stars, R"(,"coins":)",
                outcome.coins, R"(,"frames":)", outcome.frames, R"(,"warnings":)", outcome.warnings.size(),
                order.compareEvery == 0 ? ""
                                        : Text(R"(,"compared_frames":)", compared.compared, R"(,"differing_frames":)",
                                               compared.differing, R"(,"largest_difference":)", compared.largestRegion,
                                               R"(,"most_apart":)", compared.mostApart),
                "}");
}

}  // namespace hall::play
