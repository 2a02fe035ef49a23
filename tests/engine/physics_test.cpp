/*
 * Checks physics from bare geometry up to simulated piles: overlap of shapes, colliders traced
 * from pictures, queries, trigger events and falling bodies. Most scenes are built from templates
 * with run.Build, then changed, stepped and questioned through the physics functions. Draw
 * supplies pictures to trace, Names turns results into a string that also shows their order, and
 * Feeler collects trigger events. World y points upwards throughout.
 */
#include "engine/motion/tween.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

// Keeps a + or - with the other object's name for each event, so that a test can compare their
// order and number in one string.
class Feeler : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { felt += "+" + other.Self().name; }
    void OnTriggerExit(Collider& other) override { felt += "-" + other.Self().name; }

    std::string felt;
};

/// A picture of 2 x 2 world units, inked where `isInk` says.
SpritePtr Draw(const std::function<bool(Vec2)>& isInk) {
    Image image(200, 200);
    for (int y = 0; y < 200; ++y) {
        // Takes the middle of each pixel at 100 pixels to the unit. Row 0 is the top, so y is
        // turned over: pixel (0, 0) lies at (-0.995, 0.995).
        for (int x = 0; x < 200; ++x) image.At(x, y).a = isInk(Vec2{x - 99.5F, 99.5F - y} / 100) ? 255 : 0;
    }
    return Sprite::FromTexture(std::make_shared<Texture>(std::move(image)));
}

std::string Names(const std::vector<Collider*>& colliders) {
    std::string names;
    for (const Collider* collider : colliders) names += collider->Self().name;
    return names;
}

TEST(Shapes, OverlapExactlyAndNotByTheirBounds) {
    // A cup open at the top, with walls from 1 to 2 on either side and a floor from -2 to -1.
    // Shapes in its hollow lie within its bounds but don't touch it. The 1.9 wide box fits until
    // it is turned by 30 degrees, when it reaches 0.95 * 0.87 + 0.5 * 0.5 = 1.07 to the side. The
    // circle at 2.8 is 1.13 from the corner, more than its radius.
    const Shape cup = Shape::Polygon({{{-2, 2}, {-1, 2}, {-1, -1}, {1, -1}, {1, 2}, {2, 2}, {2, -2}, {-2, -2}}});
    const std::pair<Shape, bool> cases[] = {
        {Shape::Box({0, 1}, {1.9F, 1}), false},
        {Shape::Box({0, 1}, {1.9F, 1}, 30), true},
        {Shape::Box({0, 1}, {9, 0.1F}), true},
        {Shape::Box({}, {9, 9}), true},
        {Shape::Box({1.5F, 0}, {0.1F, 0.1F}), true},
        {Shape::Circle({0, 0}, 0.9F), false},
        {Shape::Circle({0, 0}, 1.1F), true},
        {Shape::Circle({2.8F, 2.8F}, 1), false},
        {Shape{}, false},
    };
    for (int number = 0; const auto& [shape, overlaps] : cases) {
        EXPECT_EQ(cup.Overlaps(shape), overlaps) << number;
        // Asked the other way round as well, since the answer must not depend on which shape asks.
        EXPECT_EQ(shape.Overlaps(cup), overlaps) << number++;
    }
}

TEST(Colliders, TraceIslandsHolesAndNothing) {
    TestRun run;
    Object& donut = run.Build(R"({"position": [1, 0], "scale": 2, "SpriteRenderer": {}, "PolygonCollider": {}})");
    run.Step();  // it waits for its picture
    // The ring runs from 0.3 to 0.7, which scale 2 and the position turn into 0.6 to 1.4 around
    // (1, 0). The crumb is a separate island in the top left corner.
    const SpritePtr ringAndCrumb = Draw([](Vec2 p) { return std::abs(Length(p) - 0.5F) < 0.2F || p.y - p.x > 1.6F; });
    donut.Get<SpriteRenderer>().sprite = ringAndCrumb;
    EXPECT_TRUE(physics::TopAt({2, 0}));
    EXPECT_FALSE(physics::TopAt({1, 0}));
    EXPECT_TRUE(physics::TopAt({-0.9F, 1.9F}));
    EXPECT_FALSE(physics::TopAt({-0.9F, -1.9F}));
    EXPECT_THAT(physics::Raycast({1, 5}, physics::kDown).at(0).point, IsNear({1, 1.4F}, 0.04F));
    // The tracing must thin out its points: an outline that kept every pixel on the ring's rim
    // would have hundreds.
    for (const Outline& outline : donut.Get<Collider>().WorldShape().Outlines()) EXPECT_LT(outline.size(), 50U);

    donut.Get<SpriteRenderer>().sprite = Draw([](Vec2) { return false; });
    donut.Get<Collider>().Refit();
    EXPECT_TRUE(physics::Raycast({1, 5}, physics::kDown).empty());

    // The donut has no shape left by now, so a hit in the middle can only come from this filled
    // ring.
    run.Build(R"({"SpriteRenderer": {}, "PolygonCollider": {"fillHoles": true}})").Get<SpriteRenderer>().sprite =
        ringAndCrumb;
    EXPECT_TRUE(physics::TopAt({0, 0}));
}

TEST(Colliders, AnswerNearestFirstThenTopmostFirst) {
    TestRun run;
    Object& table = run.Build(R"({"children": [
        {"name": "a", "SpriteRenderer": {"order": 5}, "BoxCollider": {"size": 2}},
        {"name": "b", "SpriteRenderer": {}, "BoxCollider": {"size": 2, "isTrigger": true}},
        {"name": "c", "SpriteRenderer": {}, "CircleCollider": {"radius": 1.5}, "layer": "shot"},
        {"name": "d", "BoxCollider": {"size": 2}, "active": false},
        {"name": "e", "BoxCollider": {"size": 2, "offset": [0, -4]}}]})");
    // The order of 5 puts a on top. Between b and c, which share an order, the later one is
    // higher. The inactive d is not found.
    EXPECT_EQ(Names(physics::At({})), "acb");
    EXPECT_EQ(Names(physics::At({}, {"shot"})), "c");

    table.SetPosition({10, 0});  // seen at once
    const auto along = [](Vec2 origin, float reach) {
        std::string hits;
        for (const RayHit& hit : physics::Raycast(origin, {0, -3}, reach)) {
            hits += Text(hit.Target().name, hit.distance);
        }
        return hits;
    };
    // Distances are in world units although the direction has a length of 3. The circle's top is
    // at 1.5, those of a and b at 1 and that of e at -3. The tie between a and b goes to the
    // topmost.
    EXPECT_EQ(along({10, 3}, 100), "c1.5a2b2e6");
    // A ray that starts inside a collider hits it at distance 0, and e, 3 away, is out of reach.
    EXPECT_EQ(along({10, 0}, 2), "a0c0b0");
    EXPECT_EQ(along({10, -6}, 100), "");
    EXPECT_THAT(physics::FirstHit({10, 3}, physics::kDown, {"e", "b"}).value().point, IsNear({10, 1}));
}

TEST(Triggers, EnterAndExitWithoutBodies) {
    TestRun run;
    auto& feeler = run.Build(R"({"name": "donut", "BoxCollider": {"size": 2}})").Add<Feeler>();
    run.Build(R"({"name": "plate", "BoxCollider": {"size": 2}})");  // two solids don't report each other
    Object& ring =
        run.Build(R"({"name": "ring", "position": [5, 0], "CircleCollider": {"radius": 1, "isTrigger": true}})");
    // Hands over what was felt and empties it, so each line below sees only the events of its own
    // change.
    const auto feels = [&](const std::function<void()>& change) {
        change();
        run.Step(2);
        return std::exchange(feeler.felt, "");
    };
    EXPECT_EQ(feels([] {}), "");
    EXPECT_EQ(feels([&] { ring.SetPosition({1, 0}); }), "+ring");
    EXPECT_EQ(feels([&] { ring.SetPosition({0, 0}); }), "");
    EXPECT_EQ(feels([&] { ring.Hide(); }), "-ring");
    EXPECT_EQ(feels([&] { ring.Show(); }), "+ring");
    // A refit makes the shape anew, which is felt as leaving and entering again.
    EXPECT_EQ(feels([&] { ring.Get<Collider>().Refit(); }), "-ring+ring");
    EXPECT_EQ(feels([&] { feeler.Self().SetPosition({9, 0}); }), "-ring");
    // Both jump in one change and meet only at the new place, so there is a single enter.
    EXPECT_EQ(feels([&] { feeler.Self().SetPosition({20, 0}), ring.SetPosition({20, 0}); }), "+ring");
    EXPECT_EQ(feels([&] { ring.Destroy(); }), "-ring");
    EXPECT_TRUE(run.log.warnings.empty());
}

TEST(Bodies, FallThroughEverythingWithOnlyATriggerUntilStopped) {
    TestRun run;
    run.Build(R"({"position": [0, -2], "BoxCollider": {"size": 1}})");
    Object& candy = run.Build(R"({"RigidBody": {}, "BoxCollider": {"size": 0.2, "isTrigger": true}})");
    run.Step(60);
    // One second of falling is 9.8 / 2 = 4.9, straight through the box at -2, as a body with only
    // a trigger collides with nothing.
    EXPECT_THAT(candy.Position(), IsNear({0, -4.9F}, 0.1F));
    candy.Get<RigidBody>().Stop();
    const Vec2 landed = candy.Position();
    run.Step(60);
    EXPECT_EQ(candy.Position(), landed);
}

TEST(Bodies, TakeAPushOnTopOfTheSpeedTheyAreGivenAsTheirWeightAllows) {
    for (auto [mass, speed] : {std::pair{1.0F, 13.0F}, {4.0F, 4.0F}}) {
        TestRun run;
        Object& balloon = run.Build(Text(R"({"RigidBody": {"gravityScale": 0, "mass": )", mass, "}}"));
        auto& body = balloon.Get<RigidBody>();
        // The push comes before the velocity is set and must survive it: 12 / 1 + 1 = 13 for the
        // light body, 12 / 4 + 1 = 4 for the heavy one.
        body.AddImpulse({0, 12});
        body.velocity = {0, 1};
        run.Step(2);
        EXPECT_NEAR(body.velocity.y, speed, 0.01F) << mass;
    }
}

/// Drops pearls and cubes into a concave cup, rocks and carries it, and answers where they end up within it.
std::vector<Vec2> FillAndRock() {
    TestRun run;
    Object& cup = run.Build(R"({"PolygonCollider": {"points":
        [[-1.3, 3], [-1.1, 3], [-0.8, 0], [0, 0], [0.8, 0], [1.1, 3], [1.3, 3], [1, -0.2], [-1, -0.2]]}})");
    for (int i = 0; i < 20; ++i) {
        const char* shape = i % 4 == 0 ? R"("BoxCollider": {"size": 0.4})" : R"("CircleCollider": {"radius": 0.18})";
        // Each piece starts above the rim, at -0.1, 0 or 0.1 in turn so that they don't stack into
        // a tower, and is a child of the cup, which lets the places be read relative to it.
        run.Build(Text(R"({"RigidBody": {}, )", shape, "}"), &cup).SetPosition({0.1F * (i % 3 - 1), 6});
        run.Advance(0.4F);
    }
    run.Advance(2);
    // Four swings, an even number, bring the cup upright again before the places are read.
    tween::Rotate(cup, 20, 0.25F).Yoyo(4);
    tween::Move(cup, {3, 2}, 0.5F);
    run.Advance(4);
    std::vector<Vec2> places;
    for (const Object* piece : cup.Children()) places.push_back(piece->LocalPosition());
    return places;
}

TEST(Bodies, PileUpInARockingCupTheSameWayEveryTime) {
    const std::vector<Vec2> places = FillAndRock();
    for (Vec2 place : places) {
        EXPECT_TRUE(Rect::Between({-1, 0.15F}, {1, 3}).Contains(place)) << place.x << " " << place.y;
    }
    // Some piece must rest high up, or they would have sunk into each other instead of piling up.
    EXPECT_GT(std::ranges::max(places, {}, &Vec2::y).y, 1.2F);
    // Compared exactly: the same steps must give the same places to the last bit.
    EXPECT_EQ(FillAndRock(), places);
}

TEST(Bodies, SurviveShapesThatBox2dRefusesAndLoseTheirFloor) {
    TestRun run;
    Object& bowl = run.Build(R"({"SpriteRenderer": {}, "PolygonCollider": {}})");
    bowl.Get<SpriteRenderer>().sprite = Draw([](Vec2 p) { return p.y < 0 && std::abs(Length(p) - 0.9F) < 0.1F; });
    // These three points lie almost on a line and enclose next to no area.
    run.Build(R"({"position": [5, 0], "PolygonCollider": {"points": [[0, 0], [1, 0], [2, 0.0001]]}})");
    // The cube starts without any size, so its shape can only be made once the tween has let it
    // grow.
    Object& cube = run.Build(R"({"scale": 0, "RigidBody": {}, "BoxCollider": {"size": 0.3}})");
    tween::Scale(cube, 1, 0.2F);
    run.Advance(4);
    // The bowl's inner floor is at -0.8, and half the cube adds 0.15. Its corners rest on the
    // curve, which lifts it a little more.
    EXPECT_THAT(cube.Position(), IsNear({0, -0.62F}, 0.1F));
    bowl.Hide();
    run.Advance(1);
    // A cube that has come to rest must wake up when its floor goes. A second of free fall takes
    // it about 4.9 down.
    EXPECT_LT(cube.Position().y, -4);
}

}  // namespace
}  // namespace hall
