// Measures the game against a bare SDL and OpenGL program on the same machine, and ends with one line of JSON.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/measures.h"
#include "engine/audio/sdl_speaker.h"
#include "engine/render/capture.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/window_loop.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resources_manager.h"
#include "harness/process.h"
#include "play/order.h"

namespace hall::bench {
namespace {

constexpr int kLateLevel = 38;
constexpr int kStarts = 7;
/// Every frame in a kitchen is drawn and timed. The screens on the way there and back are the same for every food and
/// would take the bench beyond its minute, so their drawing is timed with the first food only. After that they get
/// one untimed frame in so many, which still loads their pictures.
constexpr int kRepeatedScreensEvery = 30;

struct Yardstick {
    double frameMs = 0;
    double peakMb = 0;
};

struct Samples {
    std::vector<double> logicMs;
    std::vector<double> drawnMs;
    std::vector<double> bakeMs;
    int stillFrames = 0;
};

Yardstick MeasureBare() {
    Process bare("tastehall-bare", {}, kHeadless);
    const auto line = bare.AwaitLine("measured");
    if (!line || bare.Wait() != 0) throw Fault("The bare program failed");
    const std::vector<std::string> words = Split(*line, ' ');
    return {std::stod(words.at(1)), std::stod(words.at(2))};
}

double StartUpMs(const std::string& program, const std::vector<std::string>& arguments) {
    std::optional<Process> process;
    return MillisecondsOf([&] {
        process.emplace(program, arguments, kHeadless);
        if (!process->AwaitLine(kFirstFrameLine)) throw Fault(program, " showed no frame");
    });
}

/// The game's and the bare program's, started in turn so that both meet the same noise.
std::pair<double, double> MeasureStartUps(const std::string& dataFolder) {
    std::vector<double> game;
    std::vector<double> bare;
    for (int start = 0; start < kStarts; ++start) {
        game.push_back(StartUpMs("tastehall", {"--size", "768x1024", "--data-dir", dataFolder, "--verbose"}));
        bare.push_back(StartUpMs("tastehall-bare", {}));
    }
    return {Median(game), Median(bare)};
}

/// Times one frame, and draws it as the game would: a still one is not drawn, and counts only as logic.
/// A bake counts as its whole frame and the next, in which its collider is traced.
class FrameTimer {
public:
    FrameTimer(TestRun& run, Samples& samples) : run_(run), samples_(samples) {}

    void RunFrame(bool isRepeatedScreen) {
        const int captures = Service<CaptureCount>().taken;
        const double logic = MillisecondsOf([&] { run_.Step(); });
        samples_.logicMs.push_back(logic);
        if (std::exchange(justBaked_, Service<CaptureCount>().taken != captures) && !justBaked_) {
            samples_.bakeMs.back() += logic;
        }
        if (justBaked_) samples_.bakeMs.push_back(logic + MillisecondsOf(Renderer::Finish));

        if (isRepeatedScreen) {
            if (samples_.logicMs.size() % kRepeatedScreensEvery == 0) run_.Draw();
            return Renderer::Finish();
        }
        bool drawn = false;
        const double drawing = MillisecondsOf([&] {
            drawn = run_.Draw();
            Renderer::Finish();
        });
        if (drawn) samples_.drawnMs.push_back(logic + drawing);
        if (!drawn) ++samples_.stillFrames;
    }

private:
    TestRun& run_;
    Samples& samples_;
    bool justBaked_ = false;
};

bool IsInKitchen(const std::string& food) {
    const Ref<ResourcesManager> resources = ResourcesManager::Instance();
    return resources && !resources->IsChanging() && resources->SceneName() == food;
}

/// One run, from the splash through an order at every truck.
Samples PlayDrawn(const std::vector<std::string>& foods, const std::string& dataFolder) {
    TestRun run({.dataFolder = dataFolder});
    auto window = Window::Open("Taste Hall", 768, 1024);
    if (!window) throw Fault("There is nothing to draw on");
    Services::Current().Provide<Window>(std::move(window));
    // The real mixer, since it and the sounds that it has decoded are part of the memory.
    Services::Current().Provide<Speaker>(MakeSdlSpeaker());
    for (const std::string& food : foods) play::PrepareTruck(food, kLateLevel);
    run.Launch();

    Samples all;
    play::Player player(run, play::Style::Perfect);
    for (const std::string& food : foods) {
        Samples own;
        FrameTimer timer(run, own);
        player.runFrame = [&] { timer.RunFrame(food != foods.front() && !IsInKitchen(food)); };
        player.GoToCounter(food);
        player.TakeOrder();
        player.Cook();
        player.CollectResult();
        std::printf(
            "%-9s frame median %5.2f ms, p99 %5.2f ms; logic p99 %.3f ms; slowest bake %5.2f ms; peak %.0f MB\n",
            food.c_str(), Median(own.drawnMs), Percentile(own.drawnMs, 0.99), Percentile(own.logicMs, 0.99),
            Percentile(own.bakeMs, 1), PeakMegabytes());
        all.stillFrames += own.stillFrames;
        for (const auto list : {&Samples::logicMs, &Samples::drawnMs, &Samples::bakeMs}) {
            (all.*list).insert((all.*list).end(), (own.*list).begin(), (own.*list).end());
        }
    }
    if (!run.log.warnings.empty()) throw Fault("The game warned: ", run.log.warnings.front());
    return all;
}

/// Game time over wall time, for whole orders without drawing.
double MeasureSpeedup(const std::vector<std::string>& foods) {
    int frames = 0;
    const double wallMs = MillisecondsOf([&] {
        for (const std::string& food : foods) frames += play::Play({.food = food, .level = kLateLevel}).frames;
    });
    return 1000.0 * frames * kFrameSeconds / wallMs;
}

void Measure(const std::vector<std::string>& foods, const std::string& dataFolder) {
    const auto [startMs, bareStartMs] = MeasureStartUps(dataFolder);
    Yardstick bare = MeasureBare();
    std::printf("bare      frame median %5.2f ms; peak %.0f MB; first frame after %.0f ms, the game's after %.0f ms\n",
                bare.frameMs, bare.peakMb, bareStartMs, startMs);
    const Samples samples = PlayDrawn(foods, dataFolder);
    const double peakMb = PeakMegabytes();
    // A busy moment must not slow the yardstick and so flatter the game: the faster of two counts.
    bare.frameMs = std::min(bare.frameMs, MeasureBare().frameMs);
    std::printf("all       %zu frames played, %zu drawn and timed, %d found still; against a bare frame of %.2f ms\n",
                samples.logicMs.size(), samples.drawnMs.size(), samples.stillFrames, bare.frameMs);

    std::printf(R"({"frame_median_ratio":%.2f,"frame_p99_ratio":%.2f,"first_frame_ratio":%.2f,"logic_p99_ms":%.3f,)"
                R"("capture_max_ms":%.1f,"speedup":%.0f,"rss_over_bare_mb":%.0f})"
                "\n",
                Median(samples.drawnMs) / bare.frameMs, Percentile(samples.drawnMs, 0.99) / bare.frameMs,
                startMs / bareStartMs, Percentile(samples.logicMs, 0.99), Percentile(samples.bakeMs, 1),
                MeasureSpeedup(foods), peakMb - bare.peakMb);
}

}  // namespace
}  // namespace hall::bench

/// Arguments name the foods to play; without any, all twelve are.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    hall::Window::BeforeAnyThread();
    std::string dataFolder = std::filesystem::temp_directory_path() / "tastehall-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) return EXIT_FAILURE;

    int status = EXIT_FAILURE;
    hall::Guarded([&] {
        hall::bench::Measure(argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : hall::GameData().allGame,
                             dataFolder);
        status = EXIT_SUCCESS;
    });
    std::filesystem::remove_all(dataFolder);
    return status;
}
