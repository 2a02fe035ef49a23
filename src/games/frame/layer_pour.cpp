/*
 * Raises one layer of a vessel while the button is held, and decides by its level when the finger
 * leaves. Prepare must come before Arm, since it sets the layer, target and mark that Update's
 * calls rely on. An armed frame may go to Pour, which lifts the layer and checks the limits, or to
 * Judge, which lets the pour go on or ends it. Either ending passes through Finish, and stream,
 * sounds and buzzing switch together in SetFlowing.
 */
#include "games/frame/layer_pour.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace hall {
namespace {

constexpr float kRisePerSecond = 0.5F;

}  // namespace

void LayerPour::Describe(Schema<LayerPour>& schema) {
    schema.Field("vessel", &LayerPour::vessel)
        .Field("spout", &LayerPour::spout)
        .Field("surface", &LayerPour::surface)
        .Field("pressedTurn", &LayerPour::pressedTurn);
}

std::vector<Object*> LayerPour::Layers() const {
    std::vector<Object*> layers;
    // The search continues inside the layer just found: after "mask/1" the size is 1, so the next
    // name is "2". It stops at the first number that is missing.
    for (Object* layer = vessel->Find("mask/1"); layer; layer = layer->Find(Text(layers.size() + 1))) {
        layers.push_back(layer);
    }
    return layers;
}

Object& LayerPour::LayerAt(int layer) const {
    Object* found = &vessel->Child("mask");
    for (int number = 1; number <= layer; ++number) found = &found->Child(Text(number));
    return *found;
}

void LayerPour::Prepare(int layer, float target, Color color, Object& mark) {
    // Noted only once, because by a later Prepare the lower layers have already risen and their
    // places would no longer be the empty ones.
    if (emptyPlaces_.empty()) {
        for (const Object* each : Layers()) emptyPlaces_.push_back(each->LocalPosition());
    }
    layer_ = LayerAt(layer);
    target_ = target;
    layer_->Get<SpriteRenderer>().color = color;
    TintStream(color);

    // The layers below are seldom exactly at their own targets, so the mark is measured from where they really are.
    mark_ = mark;
    // The mark is placed in the space of the layer's parent, where the layer's own height is
    // measured. With a target of 1 and a surface of 1.71 it stands at 2.71 there.
    mark.SetPosition(layer_->Parent()->ToWorld().Point({0, target + surface}));
    mark.Show();
}

void LayerPour::TintStream(Color color) const {
    for (SpriteRenderer* part : Child("flow").AllWithin<SpriteRenderer>()) part->color = color;
}

void LayerPour::Empty() {
    const std::vector<Object*> layers = Layers();
    for (size_t i = 0; i < emptyPlaces_.size(); ++i) layers[i]->SetLocalPosition(emptyPlaces_[i]);
}

void LayerPour::Update() {
    if (!armed_) return;
    const Input& input = Service<Input>();
    if (IsButtonHeld()) {
        Pour();
    } else if (input.Held() || input.Released()) {
        // A finger that is down but off the button is judged like a lifted one. With no finger
        // down and none just lifted, nothing happens, so a newly armed pour waits.
        Judge();
    }
}

bool LayerPour::IsButtonHeld() const {
    const Input& input = Service<Input>();
    if (!input.Held()) return false;
    const Collider* under = physics::TopAt(ScreenToWorld(input.Position()));
    return under && under->Self().name == "open";
}

void LayerPour::Pour() {
    SetFlowing(true);
    layer_->SetLocalPosition(layer_->LocalPosition() + Vec2{0, kRisePerSecond * FrameTime()});
    if (CheckGameFailed()) Finish(onSpilled);
}

// Every layer is looked at, so that a target or a limit that is tuned afresh can't let a lower layer spill unseen.
bool LayerPour::CheckGameFailed() const {
    const std::vector<Object*> layers = Layers();
    for (size_t i = 0; i < layers.size() && i < limits.size(); ++i) {
        if (layers[i]->LocalPosition().y > limits[i]) return true;
    }
    return false;
}

// With a target of 2, a level below 1.9 only stops the flow and leaves the pour armed, 1.9 up to
// just under 2.1 is filled, and 2.1 or more is spilled.
void LayerPour::Judge() {
    const float level = layer_->LocalPosition().y;
    if (level < target_ - kTolerance) {
        SetFlowing(false);
    } else if (level < target_ + kTolerance) {
        Finish(onFilled);
    } else {
        LogDebug("GameFailed!");
        Finish(onSpilled);
    }
}

void LayerPour::Finish(Event<>& outcome) {
    // Everything is put away before the event is raised, so a listener may prepare and arm the
    // next layer without having that undone here.
    armed_ = false;
    SetFlowing(false);
    mark_->Hide();
    outcome();
}

void LayerPour::SetFlowing(bool flowing) {
    // Pour asks for the flow in every frame, so an unchanged state returns at once and the sounds
    // and the buzzing start only once for each press.
    if (std::exchange(flowing_, flowing) == flowing) return;
    Object& button = Child("open");
    button.SetLocalRotation(flowing ? pressedTurn : 0);
    Child("flow").SetActive(flowing);
    if (flowing) {
        // A button that has been beckoning has done its job.
        if (auto* beckoning = button.TryGet<TweenPlayer>()) beckoning->Pause();
        if (spout) spout->Play();
        water_.Start();
        motor_.Start();
        buzzing_.Start();
    } else {
        if (spout) spout->Pause();
        water_.Stop();
        motor_.Stop();
        buzzing_.Stop();
    }
}

}  // namespace hall
