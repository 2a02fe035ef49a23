#pragma once

#include "games/frame/sauce_trail.h"
#include "kit/shaker/shaker.h"

// The three tools that are dragged over the donut. Each aims with a ring, which the donut notices.

namespace hall {

/// The glaze jug. While it is dragged it starts a puddle under its ring twice a second, until it is empty.
class glazeDrag : public Component {
public:
    Event<> onPourBegun;

private:
    void Start() override;
    void BeginDrag();
    void RingSettled();
    void OnglazeDrag();
    void glazeEndDrag();

    /// Seconds since the last puddle, and of all pouring.
    float timer = 0;
    float totaltimer = 0;
    LoopingSound pouring_{this, "pour"};
};

/// The icing bag. All icings share its time.
class donutsIceDrag : public SauceTrail {
public:
    donutsIceDrag();

    void SetColor(Color color, SpritePtr surround, std::string id) override;

private:
    void BeginDrag() override;
    void Spend(float seconds) override;
    /// Each dot is a rim, the icing and a band of light, each drawn under or over all the others, so that a line of
    /// them looks like one rounded rope of icing whichever way it runs.
    void Dressed(Object& dot) override;

    Color light_;

    /// Seconds of piping.
    float totaltimer = 0;
};

/// The donut's sprinkle shaker. It follows the finger freely, and its candies fly to its ring.
class donutsdecorDrag : public Shaker {
public:
    donutsdecorDrag();

private:
    void OndecorDrag() override;
    Object& GenerateCandy() override;
    /// Where a candy sent towards the ring comes to rest.
    Vec2 LandingNear(Vec2 ring) const;
};

}  // namespace hall
