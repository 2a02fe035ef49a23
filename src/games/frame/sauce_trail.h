#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "framework/sound/looping_sound.h"

namespace hall {

/// Turns an aiming ring green, or back: the ring's own picture and that of its child "green" take turns.
void LightRing(Object& ring, bool overFood);

/// A bottle or bag that draws a trail of dots while it is dragged and its ring is lit. The dots are photographed into
/// picture layers of the food from time to time, and then used again.
///
/// It sits on a grandchild of the world root, with a `SpriteDrag` and the children "flow" and the ring. The dots go
/// under its sibling "all". The capture camera must see them, and not the food.
class SauceTrail : public Component {
public:
    /// What tells the games' bottles apart.
    struct Manner {
        std::string ring = "ring";
        /// The dot to copy, under "all". Its child "bg" is the rim.
        std::string dot = "ball";
        /// How closely the dots of a quick move follow each other, in a world unit.
        float dotsPerUnit = 100;
        /// Plays in the middle of the screen when the ring has shrunk.
        std::string sparkle = "BlinHeart";
        /// Paths from the world root: what frames a bake, the hidden object that a layer is a copy of, and the layers'
        /// holder, which lies in the middle of that frame.
        std::string area;
        std::string blankLayer;
        std::string layers;
        /// The first layer is drawn at the order after this one, and so on.
        int baseOrder = 30;
    };

    /// Fills the bottle: the colour of the dots, the picture of their rim, and the sauce's number as text.
    virtual void SetColor(Color color, SpritePtr surround, std::string id);
    /// The sauces that have been picked up, each once, in that order.
    const std::vector<std::string>& GetChooseIceStr() const { return allchooseIce_; }
    /// Lays one dot, and bakes if that was the last one to spare.
    void GenerateWhiteGo(Vec2 position);
    /// Bakes the loose dots, if there are any, into a new layer.
    void ShotIce();

    /// The bottle has been picked up.
    Event<> onStrokeBegun;

protected:
    explicit SauceTrail(Manner manner) : manner_(std::move(manner)) {}

    void Start() override;
    void OnDisabled() override;

    virtual void BeginDrag();
    /// Every dragged frame, before anything is drawn.
    virtual void Aimed(bool /*overFood*/) {}
    /// After each dragged frame but the one that starts a trail. Hide the bottle when its time is up.
    virtual void Spend(float seconds) = 0;
    /// The bottle was let go, and there were enough loose dots to bake.
    virtual void StrokeBaked() {}
    /// A dot has been coloured and placed.
    virtual void Dressed(Object& /*dot*/) {}

    /// Where the stroke under way was cut by a bake because it had used up its dots. None for a stroke that is whole.
    const std::optional<Vec2>& Seam() const { return seam_; }

    /// A few stray dots are no stroke: they stay loose.
    bool HasStroke() const;

    /// The subclass starts it. It stops when the bottle is let go or hidden.
    LoopingSound squirting_{this, "sauce"};

private:
    void iceDrag();
    void EndDrag();
    void DrawTo(Vec2 position);
    void StopFlow();
    void Sparkle();

    Manner manner_;
    Color chooseColor_;
    SpritePtr surroundSprite_;
    std::string chooseIce_;
    std::vector<std::string> allchooseIce_;
    /// Where the trail has got to. None while it is broken.
    std::optional<Vec2> trailEnd_;
    std::optional<Vec2> seam_;
    /// The loose dots, and the hidden ones that wait to be used again.
    std::vector<Ref<Object>> usepool_;
    std::deque<Ref<Object>> newpool_;
};

/// The part of a food that sauce may be drawn on. It lights a "ring" that is over its collider.
class SauceArea : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace hall
