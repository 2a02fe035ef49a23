#pragma once

#include <vector>

#include "engine/motion/tween_player.h"
#include "engine/scene/object.h"
#include "framework/guidance/vibration_manager.h"
#include "framework/sound/looping_sound.h"

namespace hall {

/// A machine that fills a vessel layer by layer for as long as its button is held. When the finger leaves the button
/// the layer is judged: too low and the pour may go on, at its mark and it is filled, too high and it has spilled.
///
/// It sits on the machine, whose children are the button "open", with a collider, and the stream "flow". The layers are
/// "mask/1", "mask/1/2" and so on under the vessel. Each is a child of the one below, so its level is its local y, and
/// it starts where the template has it.
class LayerPour : public Component {
public:
    static void Describe(Schema<LayerPour>& schema);

    /// How far a good pour may be from its target.
    static constexpr float kTolerance = 0.1F;

    Ref<Object> vessel;
    /// A motion that runs while it pours, if any.
    Ref<TweenPlayer> spout;
    /// How far above its own 0,0 a layer's picture has its surface.
    float surface = 1.71F;
    /// Degrees by which the button turns while it is held.
    float pressedTurn = 0;
    /// The highest level of each layer, from the bottom up. While the button is held, the vessel spills as soon as any
    /// layer is above its own.
    std::vector<float> limits;

    /// The two ends of a pour. By then it is silent and disarmed, and the mark is hidden.
    Event<> onFilled;
    Event<> onSpilled;

    /// Chooses the layer to pour, counted from 1, and the level that it must reach, and gives it and the stream their
    /// colour. `mark` is shown, at the height that the surface will have at the target.
    void Prepare(int layer, float target, Color color, Object& mark);
    /// From now on the button works.
    void Arm() { armed_ = true; }
    bool IsArmed() const { return armed_; }
    /// Puts every layer back at its starting level.
    void Empty();

    Object& LayerAt(int layer) const;
    /// From the bottom up.
    std::vector<Object*> Layers() const;
    void TintStream(Color color) const;

    /// How much the prepared layer still has to rise to its target.
    float Shortfall() const { return target_ - layer_->LocalPosition().y; }

private:
    void Update() override;
    bool IsButtonHeld() const;
    void Pour();
    bool CheckGameFailed() const;
    void Judge();
    void SetFlowing(bool flowing);
    void Finish(Event<>& outcome);

    Ref<Object> layer_;
    Ref<Object> mark_;
    float target_ = 0;
    /// Where the template had the layers; noted before the first pour.
    std::vector<Vec2> emptyPlaces_;
    bool armed_ = false;
    bool flowing_ = false;
    LoopingSound water_{this, "water"};
    LoopingSound motor_{this, "machine"};
    RepeatingVibration buzzing_{this};
};

}  // namespace hall
