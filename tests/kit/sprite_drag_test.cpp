/*
 * Drags pieces with simulated fingers and checks how they follow, what they are dropped on and how
 * they return to rest. The fixture builds a piece from pasted settings and adds its begin, end and
 * back events to one string, which is shared by all pieces of a test. Two small components listen
 * for messages instead: one on the dragged piece, one on the things beneath it. Since pieces
 * follow softly and shrink back over time, most checks step some frames first.
 */
#include "kit/drag/sprite_drag.h"

#include "engine/input/input.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

/// Notes the messages that a dragged piece gets.
class Ear : public Component {
public:
    // The handlers are reached by message name only, so these names must match the ones the drag
    // sends.
    static void Describe(Schema<Ear>& schema) {
        schema.Handler("OnDrop", &Ear::Dropped).Handler("OnHoverOut", &Ear::Out);
    }

    std::string heard;

private:
    void Dropped(const ColliderList& beneath) {
        for (const Collider* collider : beneath) heard += " on " + collider->Self().name;
    }
    // Assigns where the drop appends. Leaving several things on the way still gives a single
    // "out", and a drop after it reads "out on pan".
    void Out() { heard = "out"; }
};

/// Notes what is dropped on it.
class Catcher : public Component {
public:
    static void Describe(Schema<Catcher>& schema) { schema.Handler("OnDrop", &Catcher::Catch); }
    void Catch(Object& piece) { heard += "got " + piece.name; }

    std::string heard;
};

Vec2 At(float x, float y) { return WorldToScreen({x, y}); }

class SpriteDragTest : public testing::Test {
protected:
    // Keep the default order of 1 where ExpectAtRest is used, because it compares with that
    // number.
    SpriteDrag& Piece(std::string_view settings = "", int order = 1) {
        auto& drag = run.Build(Text(R"({"name": "piece", "SpriteRenderer": {"order": )", order,
                                    R"(}, "BoxCollider": {"size": 2}, "SpriteDrag": {)", settings, "}}"))
                         .Get<SpriteDrag>();
        drag.OnBeginDragAction.Add(&drag, [this](SpriteDrag&) { events += "begin "; });
        drag.OnEndDragAction.Add(&drag, [this](SpriteDrag&) { events += "end "; });
        drag.OnTweenBackAction.Add(&drag, [this](SpriteDrag&) { events += "back "; });
        return drag;
    }

    static void ExpectAtRest(const Object& piece) {
        EXPECT_THAT(piece.LocalScale(), IsNear({1, 1}));
        EXPECT_NEAR(piece.LocalRotation(), 0, 0.001F);
        EXPECT_EQ(piece.Get<SpriteRenderer>().Sorting(), (SortKey{.order = 1}));
    }

    void TearDown() override { EXPECT_THAT(run.log.warnings, testing::IsEmpty()); }

    static constexpr const char* kShowy = R"("dragChangeScale": 1.5, "dragChangeRotate": 20, "dragChangeOrder": 10,
                                             "dragSortLayerName": "Top", "dragOffsetZ": -1)";
    TestRun run;
    std::string events;
};

TEST_F(SpriteDragTest, FollowsSoftlyKeepingTheGrip) {
    Object& piece = Piece(kShowy).Self();
    run.Press(At(0.5F, 0));
    run.Release(At(0.5F, 0));
    EXPECT_EQ(events, "") << "a tap is no drag";

    run.Press(At(0.5F, 0));
    run.Step();
    run.Move(At(2.5F, 0));
    // The finger moved by 2 and the piece covers 0.32 of the remaining way in one frame, so it is
    // at 0.64.
    EXPECT_THAT(piece.Position(), IsNear({2 * 0.32F, 0}));
    run.Step(70);
    EXPECT_THAT(piece.LocalScale(), IsNear({1.5F, 1.5F}));
    EXPECT_EQ(piece.LocalRotation(), 20);
    // The order while dragging is added to the piece's own: 1 + 10 = 11.
    EXPECT_EQ(piece.Get<SpriteRenderer>().Sorting(), (SortKey{SortingLayer::Top, 11, 1}));
    run.Move(At(-1.5F, 3));
    run.Release(At(-1.5F, 3));
    run.Advance(0.3F);
    // The piece was gripped 0.5 right of its centre, so a finger at -1.5 puts it at -2. It gets
    // all the way there although the finger has already let go.
    EXPECT_THAT(piece.Position(), IsNear({-2, 3}));
    ExpectAtRest(piece);
    EXPECT_EQ(events, "begin end ");
}

TEST_F(SpriteDragTest, OnlyTheTopPieceIsGrabbedAndNoneThroughTheCanvas) {
    auto& top = Piece("", 5);
    auto& covered = Piece();
    auto& eager = Piece(R"("dragIgnoreTop": false)");
    // This image covers about -0.9 to -0.3 in world units. A press at -0.6 therefore meets the
    // canvas first, while 0.5 is clear of it.
    run.Build(R"({"Canvas": {}, "children": [{"position": [-60, 0], "UiRect": {"size": 60}, "UiImage": {}}]})");
    run.Step();
    run.Drag(At(-0.6F, 0), At(2, 2));
    EXPECT_EQ(events, "");
    run.Press(At(0.5F, 0));
    run.Step();
    EXPECT_TRUE(top.isDragging());
    EXPECT_FALSE(covered.isDragging());
    // With dragIgnoreTop off, a piece is grabbed even when another lies over it.
    EXPECT_TRUE(eager.isDragging());
}

TEST_F(SpriteDragTest, HandedOverPieceDragsOnceItIsAllowed) {
    auto& drag = Piece(R"("isDragOriginPoint": true, "dragOffset": [0, 1])");
    bool allowed = false;
    drag.DragValidCheckEvent.Add(&drag, [&](bool& valid) { valid = allowed; });
    // The press is far from the piece at the origin, so only the direct call below can start the
    // drag.
    run.Press(At(3, -4));
    drag.OnPointerDownHandler();
    run.Step(5);
    EXPECT_FALSE(drag.canDrag());
    EXPECT_EQ(events, "");
    allowed = true;
    // The check is asked again while the finger stays down, so no new press is needed. The piece
    // goes to the finger without any grip and adds its offset: -4 + 1 = -3.
    run.Step(80);
    EXPECT_THAT(drag.Self().Position(), IsNear({3, -3}));
}

TEST_F(SpriteDragTest, TellsWhatLiesBeneathAndThePieceItself) {
    struct Case {
        const char *settings, *piece, *pan, *stove;
        float x = 3;
    };
    // Pan and stove reach from 2.5 to 3.5, so a finger at 2.2 misses them, but the wider Circle
    // and Range still find them. By default only the nearest thing is told of the drop. With
    // dropIgnoreBottom off everything on the list is told, and with it on nothing is, though the
    // piece still hears the list.
    for (const Case& c : std::vector<Case>{
             {R"("dropRayCastMask": ["kitchen"])", " on pan on stove", "got piece", ""},
             {R"("dropIgnoreBottom": false)", " on piece on pan on stove", "got piece", "got piece"},
             {R"("dropIgnoreBottom": true)", " on piece on pan on stove", "", ""},
             {R"("dropRayCastMask": ["kitchen"])", "", "", "", 2.2F},
             {R"("dropRayCastMask": ["kitchen"], "triggerType": "Circle")", " on pan on stove", "got piece", "", 2.2F},
             {R"("dropRayCastMask": ["kitchen"], "triggerType": "Range")", " on pan on stove", "got piece", "", 2.2F},
             {R"("dropRayCastMask": ["kitchen"], "raycastDepth": 1)", " on pan", "got piece", ""},
             {R"("dropRayCastMask": ["kitchen"], "releaseAutoBack": true)", "", "", ""},
         }) {
        SCOPED_TRACE(c.settings);
        Object& kitchen = run.Build(R"({"position": [3, 0], "children": [
            {"name": "stove", "layer": "kitchen", "depth": 2, "BoxCollider": {"size": 1}},
            {"name": "pan", "layer": "kitchen", "BoxCollider": {"size": 1}}]})");
        auto& piece = Piece(Text(R"("sendHoverEvent": true, )", c.settings)).Self().Add<Ear>();
        auto& pan = kitchen.Child("pan").Add<Catcher>();
        auto& stove = kitchen.Child("stove").Add<Catcher>();
        run.Drag(At(0, 0), At(c.x, 0));
        // Limited to the kitchen layer, the search finds nothing on part of the way, which sends
        // the hover out. Without the limit the piece always finds itself beneath the finger.
        const bool passedOverNothing = std::string_view(c.settings).find("kitchen") != std::string_view::npos;
        EXPECT_EQ(piece.heard, Text(passedOverNothing ? "out" : "", c.piece));
        EXPECT_EQ(pan.heard, c.pan);
        EXPECT_EQ(stove.heard, c.stove);
        // Both go at once, or the next case would find them under its own piece.
        kitchen.DestroyNow();
        piece.Self().DestroyNow();
    }
}

TEST_F(SpriteDragTest, GoesBackByEachEffect) {
    struct Case {
        const char* effect;
        bool takesTime, survives;
    };
    for (auto [effect, takesTime, survives] : {Case{"Immediately", false, true},
                                               {"TweenPosition", true, true},
                                               {"TweenScale", true, true},
                                               {"ScaleDestroy", true, false},
                                               {"FadeOutDestroy", true, false},
                                               {"Destroy", false, false}}) {
        SCOPED_TRACE(effect);
        events.clear();
        // The reference turns false once the object is destroyed, which is how the test sees
        // whether the piece survived.
        const Ref<Object> piece =
            Piece(Text(kShowy, R"(, "releaseAutoBack": true, "backEffect": ")", effect, '"')).Self();
        run.Drag(At(0, 0), At(2, 2));
        if (takesTime) run.Tap(*piece);  // out of reach on its way
        run.Advance(0.6F);
        // Only the effects that take time report the way back. The tap on the way adds no second
        // begin.
        EXPECT_EQ(events, takesTime ? "begin end back " : "begin end ");
        ASSERT_EQ(static_cast<bool>(piece), survives);
        if (!survives) continue;
        EXPECT_THAT(piece->Position(), IsNear({0, 0}));
        ExpectAtRest(*piece);
        EXPECT_TRUE(piece->Get<SpriteDrag>().IsEnabled());
        piece->DestroyNow();
    }
}

TEST_F(SpriteDragTest, GrowthAndTiltNeverStay) {
    Object& piece = Piece(kShowy).Self();
    // If a grab took the size of the moment as the resting size, growth would pile up: 1.5 times
    // 1.5 is already 2.25.
    for (int grab = 0; grab < 3; ++grab) run.Drag(At(0, 0), At(0, 0));  // each while it is still shrinking
    run.Advance(0.3F);
    ExpectAtRest(piece);

    run.Press(At(0, 0));
    run.Advance(0.2F);
    // Hidden in the middle of its growth, the piece must still come back to its resting size, tilt
    // and order.
    piece.Hide();
    run.Advance(0.5F);
    ExpectAtRest(piece);
}

TEST_F(SpriteDragTest, TwoFingersFreezeItAndAMissedReleaseIsMadeUp) {
    auto& drag = Piece();
    run.Press(At(0, 0), 1);
    run.Step();
    run.Press(At(3, 3), 2);
    // The first finger still holds the piece, but with a second one down it does not pull it
    // along.
    run.Slide(At(0, 0), At(2, 0), 0.2F, 1);
    EXPECT_THAT(drag.Self().Position(), IsNear({0, 0}));
    // Both releases are queued with no step between them, so the piece does not get a frame with
    // one finger left. The end must still be reported, and only once.
    Service<Input>().QueueRelease(At(2, 0), 1);
    Service<Input>().QueueRelease(At(3, 3), 2);
    run.Step(2);
    EXPECT_EQ(events, "begin end ");
}

TEST_F(SpriteDragTest, LeavingTheGameReleasesIt) {
    Piece();
    run.Press(At(0, 0));
    run.Step();
    // No release is sent here, so losing the focus alone has to end the drag.
    Service<Input>().QueueFocus(false);
    run.Step(3);
    EXPECT_EQ(events, "begin end ");
}

}  // namespace
}  // namespace hall
