/*
 * Decides when a falling candy comes to rest. Contacts with the food set `cakeCol`, and that flag,
 * together with the rules, settles whether a later contact with the base or another candy stops
 * it. After stopping, the candy may be masked and moved so that it lies wholly on the food it last
 * met.
 */
#include "kit/shaker/falling_candy.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace hall {

void FallingCandy::OnTriggerEnter(Collider& other) {
    const Object& met = other.Self();
    if (rules_.logsContacts) LogDebug(met.name);
    if (IsFood(met)) {
        cakeCol = true;
        food_ = other.Self();
    } else if (StopsAt(met)) {
        Self().Get<RigidBody>().Stop();
        if (rules_.clipsWhenLanded) Self().Get<SpriteRenderer>().masking = Masking::Inside;
        if (rules_.landsWhollyOnFood) SlipOntoFood();
    }
}

// It tries the nearest places first, ever further away. One that finds none within reach stays where it is.
void FallingCandy::SlipOntoFood() {
    constexpr float kStep = 0.04F;
    constexpr int kSteps = 8;
    constexpr int kHeadings = 12;
    constexpr float kInk = 0.4F;
    // A base that needs no food can stop a candy that met none, and there is then nothing to slip
    // onto.
    if (!food_) return;
    Collider* outline = food_->TryGet<Collider>();
    if (!outline) return;
    const Shape& food = outline->WorldShape();
    const Vec2 size = Self().Get<SpriteRenderer>().WorldBounds().Size();
    // The candy is tested as its centre and four points around it, each 0.4 of its longer side
    // away.
    const float reach = kInk * std::max(size.x, size.y);
    const auto isWhollyOn = [&](Vec2 spot) {
        return food.Contains(spot) && food.Contains(spot + Vec2{reach, 0}) && food.Contains(spot - Vec2{reach, 0}) &&
               food.Contains(spot + Vec2{0, reach}) && food.Contains(spot - Vec2{0, reach});
    };

    const Vec2 landed = Self().Position();
    if (isWhollyOn(landed)) return;
    // Eight rings 0.04 apart reach at most 0.32 from the landing place.
    for (int step = 1; step <= kSteps; ++step) {
        for (int heading = 0; heading < kHeadings; ++heading) {
            // Downwards first, into the food, and then to either side in turn.
            const int side = (heading + 1) / 2 * (heading % 2 == 0 ? 1 : -1);
            // `side` runs 0, -1, 1, -2, 2 and so on in turns of 30 degrees, giving headings of
            // -90, -120, -60, -150 and -30 first.
            const Vec2 spot = landed + Direction(-90 + (360.0F * side / kHeadings)) * (kStep * step);
            if (isWhollyOn(spot)) {
                Self().SetPosition(spot);
                return;
            }
        }
    }
}

void FallingCandy::OnTriggerExit(Collider& other) {
    // `food_` is kept, so a candy that the base stops after leaving can still slip back.
    if (rules_.forgetsFood && IsFood(other.Self())) cakeCol = false;
}

bool FallingCandy::IsFood(const Object& object) const {
    // A `foodHolder` takes precedence, and `food` is then not looked at.
    if (rules_.foodHolder.empty()) return object.name == rules_.food;
    return object.Parent() && object.Parent()->name == rules_.foodHolder;
}

bool FallingCandy::StopsAt(const Object& object) const {
    // The tag is checked before the name, so a candy outside the food falls past other candies.
    if (object.tag == "candy") return cakeCol;
    return object.name == rules_.base && (cakeCol || !rules_.baseNeedsFood);
}

}  // namespace hall
