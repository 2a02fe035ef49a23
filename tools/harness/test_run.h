#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/silent_speaker.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/run.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "framework/platform/stand_in/offline_adverts.h"

namespace hall {

struct TestOptions {
    uint64_t seed = 1;
    /// Where progress is kept. With none it stays in memory.
    std::string dataFolder;
    std::string language = "English";
    DateTime now{2026, 3, 9, 15, 0, 0};
    AdvertChoice adverts = AdvertChoice::Rewarded;
    /// Of the window, in pixels.
    int width = 768;
    int height = 1024;
};

/// Keeps the log of a run, in place of printing it.
class LogRecord {
public:
    LogRecord();
    ~LogRecord();

    /// Whether any line, of any level, contains the text.
    bool Has(std::string_view text) const;

    std::vector<std::string> lines;
    /// The warnings and errors among them.
    std::vector<std::string> warnings;
};

/// To the nearest whole frame.
int FramesIn(float seconds);

/// Where to point for an object: the middle of its rectangle if it has one, else its position.
Vec2 ScreenPositionOf(const Object& object);

/// A whole game without a window, stepped at 1/60 s as fast as the processor allows. It begins with an empty scene.
class TestRun {
public:
    explicit TestRun(const TestOptions& options = {});

    void Step(int frames = 1);
    void Advance(float seconds);
    /// Steps until the condition holds. False when it still doesn't after `limit` seconds of game time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float limit = 30);

    // Ways into the game. They need the packed content, and throw a `Fault` when they don't get there.

    /// Opens the first scene, as the real game does: the splash comes up in the next frame.
    void Launch();
    /// Only the first scene's managers, with the index and the common set loaded. The two below start with this.
    void StartServices();
    /// Straight into a logical scene, without splash or loading screen. A food's scene also becomes the current food.
    /// The screen has had its first frame when this returns.
    void Enter(const std::string& scene);
    /// The scene's archives, the camera and the canvas (which is returned), but neither of the screen's roots.
    Object& EnterEmpty(const std::string& scene);
    /// This logical scene is up, and no change is under way.
    bool IsAt(const std::string& scene) const;
    /// Steps until the game has changed to this logical scene, and through that screen's first frame.
    [[nodiscard]] bool AwaitScene(const std::string& scene, float limit = 30);
    /// The two roots of the screen that is up.
    Object& UiRoot();
    Object& WorldRoot();

    // Pointer events, at screen positions. Each takes one frame.

    void Press(Vec2 position, PointerId id = kMousePointer);
    void Move(Vec2 position, PointerId id = kMousePointer);
    void Release(Vec2 position, PointerId id = kMousePointer);
    /// A press, a frame held, and a release.
    void Tap(Vec2 position);
    void Tap(const Object& object) { Tap(ScreenPositionOf(object)); }
    /// Moves a pointer that is down, at a steady pace.
    void Slide(Vec2 from, Vec2 to, float seconds = 0.5F, PointerId id = kMousePointer);
    /// A press, a slide, a rest long enough for a dragged piece to catch up, and a release.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5F);

    /// Nothing is drawn unless one of these two asks. `Draw` is false when the picture had not changed.
    bool Draw() { return run_.Draw(); }
    Image Screenshot();
    void Resize(int width, int height);

    /// Instantiates a template written in place.
    Object& Build(std::string_view json, Object* parent = nullptr);

    LogRecord log;

private:
    Run run_;

public:
    /// The wall clock stands still until the test moves it.
    ManualClock& clock;
    /// The links opened and the vibrations made.
    RecordingDevice& device;
    /// The sounds played, and those that still loop.
    SilentSpeaker& sounds;
};

}  // namespace hall
