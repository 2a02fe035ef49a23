/*
 * Drags a bun out of a clipped tray on a canvas and checks where it hangs, where it lies and what
 * it reports on the way. The tests share one layout and differ in the drag settings that they
 * splice into it. Positions are in world units, a hundredth of the canvas units and screen pixels
 * used here.
 */
#include "kit/drag/ugui_drag.h"

#include "harness/test_run.h"
#include "kit/touch/input_util.h"
#include "support/matchers.h"

namespace hall {
namespace {

// The settings become the body of the UGUIDrag object, so they must be JSON members or empty.
// Returns the canvas, not the tray.
Object& BuildTray(TestRun& run, std::string_view settings) {
    return run.Build(Text(R"({"name": "Canvas", "Canvas": {}, "children": [
        {"name": "tray", "position": [0, -200], "UiRect": {"size": 200}, "UiClip": {}, "children": [
            {"name": "bun", "UiRect": {"size": 100}, "UiImage": {}, "UGUIDrag": {)",
                          settings, R"(}},
            {"name": "napkin"}]}]})"));
}

TEST(UGUIDrag, RidesOnTopAndGoesBackToItsPlace) {
    TestRun run;
    Object& canvas = BuildTray(run, R"("releaseAutoBack": true, "backEffect": "TweenPosition")");
    Object& bun = canvas.Child("tray/bun");
    auto& drag = bun.Get<UGUIDrag>();
    std::string heard;
    drag.OnBeginDragAction.Add(&drag, [&](UGUIDrag&, const PointerEvent&) { heard += "begin "; });
    drag.OnEndDragAction.Add(&drag, [&](UGUIDrag&, const PointerEvent&) { heard += "end "; });
    drag.OnTweenOverAction.Add(&drag, [&](UGUIDrag&) { heard += "back"; });

    const Vec2 grip = ScreenPositionOf(bun) + Vec2{30, 0};
    run.Press(grip);
    // The last child of the canvas is drawn over the others, and there the tray's clip no longer
    // cuts the bun.
    EXPECT_EQ(canvas.Children().back(), &bun);
    run.Move(grip + Vec2{100, 300});
    // The bun trails the finger: it has covered 0.32 of the 1 unit to go.
    EXPECT_NEAR(bun.Position().x, 0.32, 0.001);
    run.Advance(1);
    // From 0, -2 the finger moved by 1 and 3 units. The grip 30 pixels off the centre is kept, or
    // x would be 1.3.
    EXPECT_THAT(bun.Position(), IsNear({1, 1}));

    run.Release(grip + Vec2{100, 300});
    run.Advance(0.6F);
    EXPECT_THAT(bun.Position(), IsNear({0, -2}));
    // It has to return to its old index too, ahead of the napkin.
    EXPECT_EQ(canvas.Child("tray").Children().front(), &bun);
    EXPECT_EQ(heard, "begin end back");
}

TEST(UGUIDrag, CanWaitForTheFirstMovement) {
    TestRun run;
    Object& bun = BuildTray(run, R"("dragOnPointerDown": false)").Child("tray/bun");
    run.Press(ScreenPositionOf(bun));
    EXPECT_FALSE(bun.Get<UGUIDrag>().isDragging());
    run.Move(ScreenPositionOf(bun) + Vec2{2, 0});
    EXPECT_TRUE(bun.Get<UGUIDrag>().isDragging());
}

TEST(InputUtil, SeesAnyFingerOnTheCanvas) {
    TestRun run;
    Object& bun = BuildTray(run, "").Child("tray/bun");
    run.Press({10, 10}, 1);
    EXPECT_FALSE(InputUtil::CheckMouseOnUI());
    // The first finger is still down beside the tray, so one finger on a picture is enough.
    run.Press(ScreenPositionOf(bun), 2);
    EXPECT_TRUE(InputUtil::CheckMouseOnUI());
}

}  // namespace
}  // namespace hall
