#include "engine/run.h"

#include "engine/assets/asset_lookup.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine_components.h"
#include "engine/motion/timeline.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/system/errands.h"
#include "engine/system/inbox.h"
#include "engine/system/settings_store.h"
#include "engine/system/web.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace hall {
namespace {

constexpr float kLongestFrame = 1.0F / 20;

void AdvanceTime(float elapsed) {
    Time& time = Service<Time>();
    time.delta = std::min(elapsed, kLongestFrame);
    time.now += time.delta;
    time.real += elapsed;
    ++time.frame;
}

void StepInput(Scene& scene) {
    Input& input = Service<Input>();
    const bool hadFocus = input.HasFocus();
    input.Step();
    if (input.HasFocus() != hadFocus) scene.SetFocus(input.HasFocus());
    Service<PointerRouter>().Step();
}

}  // namespace

Run::Run(uint64_t seed) {
    services_.Provide<Random>(std::make_unique<Random>(seed));
    AddEngineComponents(Service<ComponentTypes>());
    UsePackagedAssets();
}

// The objects go first, while every service that they may say goodbye to is still there.
Run::~Run() { Service<Scene>().DestroyAll(); }

void Run::Step(float elapsed) {
    Scene& scene = Service<Scene>();
    AdvanceTime(elapsed);

    // Answers from outside arrive here, never inside the call that asked for them.
    Service<Web>().Deliver();
    Service<ErrandWorker>().Deliver();
    Service<Inbox>().Deliver();

    StepInput(scene);

    scene.StartComponents();

    // Falling, and trigger contacts.
    Service<Physics>().Step(FrameTime());

    scene.Update();

    // Whatever moves by itself.
    Service<Routines>().Step();
    Service<TweenDriver>().Step(FrameTime());

    scene.LateUpdate();

    scene.EndFrame();
    // Last of all, so that a scene that has just been loaded is never drawn in disarray.
    Service<Canvases>().LayOut();
    Settings().Commit();
}

bool Run::Draw() { return Service<Renderer>().DrawFrame(); }

}  // namespace hall
