/*
 * Holds and moves a shaker and looks at the candies it drops, then lets single candies fall and
 * checks where they stop. The fixture builds a stage of two siblings: one becomes the shaker, and
 * the other collects the candies as its children, oldest first. The tests read the last letters of
 * the candies' pictures as a string, which shows their number and their order at once. The landing
 * test works without the fixture and sets up a fresh run for each set of rules.
 */
#include "kit/shaker/shaker.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "harness/test_run.h"
#include "kit/shaker/falling_candy.h"
#include "support/matchers.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShakerTest : public testing::Test {
protected:
    ShakerTest() { run.EnterEmpty("cake"); }

    template <class T>
    T& Make(int count) {
        // The inactive child is the model for the candies. Without gravity they stay where they
        // leave the spout, so their position can be compared.
        Object& stage = run.Build(R"({"children": [{"name": "other"},
            {"name": "decor", "position": [0, 2.5], "SpriteRenderer": {"sprite": "cake_decor1"}, "BoxCollider": {},
             "SpriteDrag": {"dragChangeOrder": 50, "dragSortLayerName": "Top"}, "children": [
                {"name": "1", "active": false, "SpriteRenderer": {"order": 7}, "RigidBody": {"gravityScale": 0}}]}]})");
        other = &stage.Child("other");
        T& shaker = stage.Child("decor").Add<T>();
        shaker.SetCandyCount(count);
        return shaker;
    }

    void Shake(Vec2 at, float seconds) {
        run.Press(WorldToScreen(at));
        run.Advance(seconds);
        run.Release(WorldToScreen(at));
    }

    /// The last letter of each candy's picture.
    std::string Pictures() const {
        std::string numbers;
        for (const Object* candy : other->Children()) numbers += candy->Get<SpriteRenderer>().sprite->name.back();
        return numbers;
    }

    void TearDown() override { EXPECT_THAT(run.log.warnings, IsEmpty()); }

    TestRun run;
    Object* other = nullptr;
};

TEST_F(ShakerTest, DropsItsPicturesInTurnFromTheSpout) {
    auto& shaker = Make<decorDragCon>(3);
    Shake({0, 2.5F}, 0.95F);
    // Five candies in 0.95 seconds, and three in 0.45 further down, fit one at the press and
    // another every 0.2 seconds. After the third picture the row starts again at the first.
    EXPECT_EQ(Pictures(), "12312");
    Object& candy = *other->Children().back();
    // The spout is 0.75 to the left of the shaker, at a height that is set apart from the shaker's
    // own.
    EXPECT_THAT(candy.Position(), IsNear({-0.75F, 2.05F}));
    EXPECT_THAT(candy.Get<Collider>().WorldShape().Bounds().Size(),
                IsNear(candy.Get<SpriteRenderer>().WorldBounds().Size() * 1.2F));
    EXPECT_EQ(candy.Get<SpriteRenderer>().Sorting(), (SortKey{.order = 7})) << "not raised with the shaker";

    // A new count leaves the fallen candies lying. They are cleared when the next shake begins, so
    // only its own three are left afterwards.
    shaker.SetCandyCount(2);
    EXPECT_EQ(Pictures(), "12312") << "a capture still sees them";
    Shake({0, 2.5F}, 0.45F);
    EXPECT_EQ(Pictures(), "121");
}

TEST_F(ShakerTest, SlidesAtItsHeightAndEndsAfterSixSecondsOfShaking) {
    auto& shaker = Make<decorDragCon>(1);
    int ended = 0;
    shaker.onShowUI.Add(&shaker, [&] { ++ended; });
    run.Drag(WorldToScreen({0, 2.5F}), WorldToScreen({2, -3}), 3);
    // The finger went down to -3, but the shaker follows it sideways only.
    EXPECT_THAT(shaker.Self().Position(), IsNear({2, 2.5F}));
    EXPECT_THAT(run.sounds.Looping("Sound/Effect/"), IsEmpty());
    // Time in which the shaker is not held must not count towards the six seconds.
    run.Advance(10);

    run.Press(WorldToScreen({2, 2.5F}));
    // Three seconds of dragging and these two make five, so the end is still to come. The next 1.1
    // pass six.
    run.Advance(2);
    EXPECT_THAT(run.sounds.Looping("Sound/Effect/"), ElementsAre("Sound/Effect/spray"));
    EXPECT_EQ(ended, 0);
    run.Advance(1.1F);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shaker.Self().IsActive());
    EXPECT_THAT(run.sounds.Looping("Sound/Effect/"), IsEmpty());
}

// A shaker with no fixed heights: it follows the finger both ways and drops from where it is. It
// skips two pictures at the start and changes its own picture when held and when put down.
class FreeSpoon : public Shaker {
public:
    FreeSpoon()
        : Shaker({.height = std::nullopt,
                  .spoutHeight = std::nullopt,
                  .skippedPictures = 2,
                  .heldPicture = "cake_decor3",
                  .restingPicture = "cake_decor4"}) {}
};

TEST_F(ShakerTest, OtherMannersAreValues) {
    auto& spoon = Make<FreeSpoon>(4);
    // A reference to the renderer's own field, so it shows each later change of picture.
    const SpritePtr& picture = spoon.Self().Get<SpriteRenderer>().sprite;
    spoon.texName = "cake_decor2";
    spoon.canGenerate = false;
    run.Drag(WorldToScreen({0, 2.5F}), WorldToScreen({1, 1}));
    EXPECT_EQ(Pictures(), "");
    EXPECT_EQ(picture->name, "cake_decor4");

    spoon.canGenerate = true;
    run.Press(WorldToScreen({1, 1}));
    run.Advance(0.6F);
    EXPECT_EQ(picture->name, "cake_decor3");
    // With four pictures and two skipped, the row starts at 3 and goes on to 4 and then 1.
    EXPECT_EQ(Pictures(), "341");
    EXPECT_EQ(other->Children().back()->Get<SpriteRenderer>().sprite->name, "cake_decor2_1");
    EXPECT_THAT(other->Children().back()->Position(), IsNear({0.25F, 1}, 0.01F));
}

// Takes its rules from the service at construction, so they have to be set before it is added.
class AnyCandy : public FallingCandy {
public:
    AnyCandy() : FallingCandy(Service<Rules>()) {}
};

TEST(FallingCandy, LandsByItsRules) {
    // From the top down: a stray candy at 4, the food at 2, another candy at 0, the base at -2.
    constexpr float kNowhere = -100;
    // The stray candy at 4 stops nothing, as no food has been met yet. A candy that remembers the
    // food lands on the one at 0, and one that forgets it falls on to the base. If the base needs
    // food, it must lie within the food, as the rim at 1.8 does in the box from 1.5 to 2.5, or the
    // candy falls through.
    const std::pair<FallingCandy::Rules, float> cases[] = {
        {{.food = "scoop", .forgetsFood = false}, 0},
        {{.foodHolder = "cream", .forgetsFood = false}, 0},
        {{.food = "scoop"}, -2},
        {{.food = "scoop", .baseNeedsFood = true}, kNowhere},
        {{.food = "scoop", .base = "rim", .baseNeedsFood = true, .clipsWhenLanded = true}, 1.8F},
    };
    for (const auto& [rules, landing] : cases) {
        TestRun run;
        run.Build(
            R"({"name": "cream", "children": [{"name": "scoop", "position": [0, 2], "BoxCollider": {"size": 1}}]})");
        run.Build(R"({"children": [
            {"tag": "candy", "position": [0, 4], "BoxCollider": {"size": 0.2}},
            {"name": "rim", "position": [0, 1.8], "BoxCollider": {"size": 0.2}},
            {"tag": "candy", "position": [0, 0], "BoxCollider": {"size": 0.2}},
            {"name": "bake", "position": [0, -2], "BoxCollider": {"size": 0.2}}]})");
        Service<FallingCandy::Rules>() = rules;
        Object& candy = run.Build(
            R"({"position": [0, 5], "SpriteRenderer": {}, "RigidBody": {}, "BoxCollider": {"size": 0.2, "isTrigger": true}})");
        candy.Add<AnyCandy>();
        run.Advance(5);
        // The clamp makes every depth below -100 count as nowhere. The tolerance allows for two
        // boxes 0.2 high, which touch when their centres are 0.2 apart.
        EXPECT_NEAR(std::max(candy.Position().y, kNowhere), landing, 0.21F);
        EXPECT_EQ(candy.Get<SpriteRenderer>().masking == Masking::Inside, rules.clipsWhenLanded);
    }
}

}  // namespace
}  // namespace hall
