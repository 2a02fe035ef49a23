/*
 * Gives a Box2D body fresh fixtures made from colliders. ReplaceFixtures carries each collider's
 * world shape into the body's own frame and turns a circle into a circle fixture. Outlines first
 * lose their holes; ConvexPieces then cuts ears off each until the rest passes SuitsBox2d, and the
 * pieces that it keeps become polygon fixtures.
 */
#include "engine/physics/fixtures.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider.h"

namespace hall {
namespace {

/// Box2D aborts on a polygon whose points nearly coincide or lie in a line.
constexpr float kThinnest = b2_linearSlop;

/// The corner at a point of an outline, as a triangle.
Outline Corner(const Outline& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool SuitsBox2d(const Outline& outline) {
    if (outline.size() < 3 || outline.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Outline corner = Corner(outline, i);
        // Twice the area over the neighbours' distance is how far the point stands out from the
        // line between them: for (0, 0), (1, 0), (1, 1) it is 1 / 1.41 = 0.71. Reflex corners come
        // out negative and fail too.
        if (2 * SignedArea(corner) <= kThinnest * std::max(Distance(corner[0], corner[2]), kThinnest)) return false;
    }
    return true;
}

/// A corner that can be cut off without cutting through the rest.
bool IsEar(const Outline& outline, size_t index) {
    const Outline corner = Corner(outline, index);
    // A flat corner has area 0 and passes: its triangle is an empty shape, which contains no
    // point.
    if (SignedArea(corner) < 0) return false;
    const Shape triangle = Shape::Polygon({corner});
    return std::ranges::none_of(outline, [&](Vec2 point) {
        return std::ranges::find(corner, point) == corner.end() && triangle.Contains(point);
    });
}

/// Slivers are dropped on the way; nothing that falls could tell.
std::vector<Outline> ConvexPieces(Outline outline) {
    // The corner tests read a positive area as a convex corner, which holds only when the outline
    // runs anticlockwise.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    std::vector<Outline> pieces;
    while (outline.size() > 3 && !SuitsBox2d(outline)) {
        size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) ++ear;
        // Where no corner is an ear, the search stops at the last one, so each turn still removes
        // a point and the loop ends.
        pieces.push_back(Corner(outline, ear));
        outline.erase(outline.begin() + ear);
    }
    pieces.push_back(std::move(outline));
    std::erase_if(pieces, [](const Outline& piece) { return !SuitsBox2d(piece); });
    return pieces;
}

void Attach(b2Body& body, const b2Shape& shape, const Collider& collider) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1;
    definition.friction = collider.friction;
    definition.restitution = collider.bounce;
    body.CreateFixture(&definition);
}

}  // namespace

void ReplaceFixtures(b2Body& body, const std::vector<Collider*>& colliders) {
    while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
    // The scale stays 1, so the object's own scale remains in the fixtures. The body's transform
    // must be set before this: with an unturned body at (3, 1), a circle at (4, 1) lands at (1,
    // 0).
    const Affine toBody = Affine::Of(FromBox2d(body.GetPosition()), Degrees(body.GetAngle()), {1, 1}).Inverse();
    for (Collider* collider : colliders) {
        const Shape shape = collider->WorldShape().Transformed(toBody);
        if (shape.Radius() > kThinnest) {
            b2CircleShape circle;
            circle.m_p = ToBox2d(shape.Bounds().Centre());
            circle.m_radius = shape.Radius();
            Attach(body, circle, *collider);
        }
        for (const Outline& outline : WithoutHoles(shape.Outlines())) {
            for (const Outline& piece : ConvexPieces(outline)) {
                std::vector<b2Vec2> points;
                for (Vec2 point : piece) points.push_back(ToBox2d(point));
                b2PolygonShape polygon;
                polygon.Set(points.data(), static_cast<int>(points.size()));
                Attach(body, polygon, *collider);
            }
        }
    }
}

}  // namespace hall
