#include "harness/test_run.h"

#include <algorithm>

#include "app/components.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/system/settings_store.h"

namespace hall {
// Half a second is 30 frames at 1/60 s, and less than half a frame is none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

LogRecord::LogRecord() {
    // The callback holds `this`, so the destructor must hand the log back.
    RedirectLog([this](LogLevel level, const std::string& line) {
        lines.push_back(line);
        if (level != LogLevel::Debug) warnings.push_back(line);
    });
}

LogRecord::~LogRecord() { RedirectLog({}); }

bool LogRecord::Has(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

TestRun::TestRun(const TestOptions& options)
    : run_(options.seed),
      clock(Services::Current().Provide<Clock>(std::make_unique<ManualClock>(options.now))),
      device(Services::Current().Provide<Device>(std::make_unique<RecordingDevice>())),
      sounds(Services::Current().Provide<Speaker>(std::make_unique<SilentSpeaker>())) {
    Resize(options.width, options.height);
    device.language = options.language;
    Services::Current().Provide<SettingsStore>(std::make_unique<SettingsStore>(options.dataFolder));
    ProvideOfflineAdverts(options.adverts);
    AddAllComponents();
}

void TestRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) run_.Step(kFrameSeconds);
}

void TestRun::Advance(float seconds) { Step(FramesIn(seconds)); }

bool TestRun::AdvanceUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before each step and once after the last, so a limit of 0 tests it
    // without stepping.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

Image TestRun::Screenshot() { return Service<Renderer>().Screenshot(); }

void TestRun::Resize(int width, int height) { Service<Screen>().Resize(width, height); }

Object& TestRun::Build(std::string_view json, Object* parent) {
    return Template("test", Json::Parse(json)).Instantiate(parent);
}

}  // namespace hall
