#pragma once

#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/schema.h"

namespace hall {

class Collider;

/// A component that also derives from this hears when a collider of its object meets another object's, provided that
/// one of the two is a trigger. Neither needs a body. Hiding, disabling or refitting a collider parts it at once.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// The region of an object that can be pressed, hit by rays and touched. It follows the object's placement and scale.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// A trigger reports what it touches and stops nothing. Any other collider is solid to falling bodies.
    bool isTrigger = false;
    float friction = 0.4F;
    float bounce = 0;

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// Starts afresh: a shape taken from the picture is taken from the present one, and contacts enter anew.
    void Refit();

    /// Where it is right now.
    const Shape& WorldShape();
    /// The colliders that it has entered and not left.
    const std::vector<Collider*>& Touching() const { return touching_; }
    /// Changes whenever the collider is shown or reshaped; later ones are greater.
    uint64_t Serial() const { return serial_; }

protected:
    /// In the object's own space. None while it waits for a picture.
    virtual std::optional<Shape> Build() const = 0;

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 offset_;
    std::optional<Shape> local_;
    Shape world_;
    std::optional<Affine> placedAt_;
    /// `world_` has changed since contacts were last looked for.
    bool moved_ = true;
    uint64_t serial_ = 0;
    std::vector<Collider*> touching_;
};

/// Without a "size" it covers the canvas of the first picture that it finds on its object, times "fit".
class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    void SetSize(Vec2 size);
    /// Covers the picture, enlarged by a factor.
    void FitPicture(float factor = 1);

private:
    std::optional<Shape> Build() const override;

    Vec2 size_;
    float fit_ = 1;
};

/// Without a "radius" it is as wide as the ink of the first picture that it finds on its object.
class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

private:
    std::optional<Shape> Build() const override;

    float radius_ = 0;
};

/// Without "points" it is traced from the opaque parts of the first picture that it finds on its object, and may come
/// out concave, in islands or empty. Holes stay open unless "fillHoles" is set.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

private:
    std::optional<Shape> Build() const override;

    Outline points_;
    bool fillHoles_ = false;
};

}  // namespace hall
