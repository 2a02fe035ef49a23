/*
 * Builds the tweens of an object's position, scale and rotation by giving `To` a getter and a
 * setter that call the object's own methods. The public functions mostly choose a property and an
 * axis, and `Both` or `OneAxis` makes the lambdas. The getter runs when the tween first moves, so
 * a delayed tween starts from wherever the object is by then.
 */
#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace hall::tween {
namespace {

/// One of an object's vectors.
struct Property {
    Vec2 (Object::*get)() const;
    void (Object::*set)(Vec2);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

Tween Both(Ref<Object> object, Property property, Vec2 to, float seconds) {
    // The lambdas run after this function has returned, so they copy the handle and the member
    // pointers. They dereference the handle unchecked, which works because the object is also the
    // tween's target, and a timeline that lost its target isn't advanced.
    const auto get = [=] { return std::invoke(property.get, *object); };
    const auto set = [=](Vec2 value) { std::invoke(property.set, *object, value); };
    return To(object, get, set, to, seconds);
}

/// The other axis stays free, for a finger or another tween.
Tween OneAxis(Ref<Object> object, Property property, float Vec2::*axis, float to, float seconds) {
    const auto get = [=] { return std::invoke(property.get, *object).*axis; };
    const auto set = [=](float value) {
        // Read afresh at each step: if a finger drags x from 3 to 5 while y is tweened, the 5 is
        // written back with the new y.
        Vec2 vector = std::invoke(property.get, *object);
        vector.*axis = value;
        std::invoke(property.set, *object, vector);
    };
    return To(object, get, set, to, seconds);
}

}  // namespace

Tween Move(Ref<Object> object, Vec2 to, float seconds) { return Both(object, kPosition, to, seconds); }
Tween MoveY(Ref<Object> object, float to, float seconds) { return OneAxis(object, kPosition, &Vec2::y, to, seconds); }

Tween LocalMove(Ref<Object> object, Vec2 to, float seconds) { return Both(object, kLocalPosition, to, seconds); }
Tween LocalMoveX(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, &Vec2::x, to, seconds);
}
Tween LocalMoveY(Ref<Object> object, float to, float seconds) {
    return OneAxis(object, kLocalPosition, &Vec2::y, to, seconds);
}

Tween Scale(Ref<Object> object, Vec2 to, float seconds) { return Both(object, kScale, to, seconds); }
Tween Scale(Ref<Object> object, float to, float seconds) { return Scale(object, Vec2{to, to}, seconds); }
Tween ScaleY(Ref<Object> object, float to, float seconds) { return OneAxis(object, kScale, &Vec2::y, to, seconds); }

Tween Rotate(Ref<Object> object, float degrees, float seconds) {
    const auto get = [=] { return object->LocalRotation(); };
    const auto set = [=](float value) { object->SetLocalRotation(value); };
    return To(object, get, set, degrees, seconds);
}

}  // namespace hall::tween
