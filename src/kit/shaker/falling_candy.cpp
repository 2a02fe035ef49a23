#include "kit/shaker/falling_candy.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace hall {

void FallingCandy::OnTriggerEnter(Collider& other) {
    const Object& met = other.Self();
    if (rules_.logsContacts) LogDebug(met.name);
    if (IsFood(met)) {
        cakeCol = true;
    } else if (StopsAt(met)) {
        Self().Get<RigidBody>().Stop();
        if (rules_.clipsWhenLanded) Self().Get<SpriteRenderer>().masking = Masking::Inside;
    }
}

void FallingCandy::OnTriggerExit(Collider& other) {
    if (rules_.forgetsFood && IsFood(other.Self())) cakeCol = false;
}

bool FallingCandy::IsFood(const Object& object) const {
    if (rules_.foodHolder.empty()) return object.name == rules_.food;
    return object.Parent() && object.Parent()->name == rules_.foodHolder;
}

bool FallingCandy::StopsAt(const Object& object) const {
    if (object.tag == "candy") return cakeCol;
    return object.name == rules_.base && (cakeCol || !rules_.baseNeedsFood);
}

}  // namespace hall
