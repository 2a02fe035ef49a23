/*
 * Gives physics the shape of an object as a box, circle or polygon, set by hand or taken from its
 * sprite. Each kind supplies `Build`, which answers in the object's own space; `WorldShape` calls
 * it on demand, caches the result and places it in the world. A setter that changes the geometry
 * must end in `Refit`, which discards the cache and registers a running collider anew.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/trace.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

const Sprite* PictureOf(const Object& object) {
    const auto* renderer = object.TryGet<SpriteRenderer>();
    return renderer ? renderer->sprite.get() : nullptr;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger)
        .Field("offset", &Collider::offset_)
        .Field("friction", &Collider::friction)
        .Field("bounce", &Collider::bounce);
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    Refit();
}

void Collider::Refit() {
    if (IsRunning()) OnDisabled();
    local_.reset();
    world_ = {};
    if (IsRunning()) OnEnabled();
}

const Shape& Collider::WorldShape() {
    if (!local_) {
        // Without a picture to measure this stays empty, so each later call tries again until
        // there is one.
        local_ = Build();
        // A new shape must be placed even if the object hasn't moved.
        placedAt_.reset();
    }
    if (const Affine& toWorld = Self().ToWorld(); local_ && placedAt_ != toWorld) {
        // The offset applies before the object's transform, so it turns and scales along with the
        // object.
        world_ = local_->Transformed(toWorld * Affine{.origin = offset_});
        placedAt_ = toWorld;
        moved_ = true;
    }
    return world_;
}

void Collider::OnEnabled() { Service<Physics>().Add(*this); }

void Collider::OnDisabled() { Service<Physics>().Remove(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>().Field("size", &BoxCollider::size_).Field("fit", &BoxCollider::fit_);
}

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    Refit();
}

void BoxCollider::FitPicture(float factor) {
    fit_ = factor;
    // A size of zero is what makes `Build` measure the picture; any other size would win and leave
    // `fit_` unused.
    SetSize({});
}

std::optional<Shape> BoxCollider::Build() const {
    if (size_ != Vec2{}) return Shape::Box({}, size_);
    const Sprite* picture = PictureOf(Self());
    if (!picture) return std::nullopt;
    return Shape::Box(picture->Bounds().Centre(), picture->Bounds().Size() * fit_);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Inherit<Collider>().Field("radius", &CircleCollider::radius_);
}

std::optional<Shape> CircleCollider::Build() const {
    // Otherwise the circle spans the width of the picture's ink, whatever its height.
    if (radius_ > 0) return Shape::Circle({}, radius_);
    const Sprite* picture = PictureOf(Self());
    if (!picture) return std::nullopt;
    return Shape::Circle(picture->InkBounds().Centre(), picture->InkBounds().width / 2);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Inherit<Collider>()
        .Field("points", &PolygonCollider::points_)
        .Field("fillHoles", &PolygonCollider::fillHoles_);
}

std::optional<Shape> PolygonCollider::Build() const {
    if (!points_.empty()) return Shape::Polygon({points_});
    const Sprite* picture = PictureOf(Self());
    if (!picture) return std::nullopt;

    const Image ink = picture->ReadInk();
    // A picture without ink gives an empty shape, not a missing one, so `WorldShape` keeps it and
    // doesn't trace again.
    if (ink.Empty()) return Shape{};
    std::vector<Outline> outlines = TraceOutlines(ink);
    if (fillHoles_) outlines = WithoutHoles(outlines);
    const Rect area = picture->InkBounds();
    // Image rows run downwards while y runs upwards, hence the negative height and the origin at
    // the top edge. Ink of 2 by 1 units in an image of 200 by 100 pixels gives 0.01 and -0.01.
    const Vec2 pixel{area.width / ink.Width(), -area.height / ink.Height()};
    return Shape::Polygon(std::move(outlines)).Transformed(Affine::Of({area.x, area.Max().y}, 0, pixel));
}

}  // namespace hall
