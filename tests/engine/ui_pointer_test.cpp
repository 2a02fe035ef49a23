/*
 * Plays touches against small canvases built from JSON and checks how buttons, scroll views and
 * toggles respond. A press, slide or release goes in through TestRun, Step or Advance runs frames,
 * and the test then reads click counts, positions or screenshot pixels. List is built anew for
 * every test or table case that uses it, so no scroll offset or click carries over from one to the
 * next.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_scroll.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

constexpr Vec2 kMiddle{384, 512};

/// A long list, 400 units of which show, with a button at the middle of the screen.
struct List {
    List() {
        button.onClick.Add(&button, [this] { ++clicks; });
        run.Step();
    }
    float Scrolled() const { return RectOf(*scroll.content).AnchoredPosition().y; }

    // The order of these members matters: they are initialised from top to bottom, canvas needs
    // run, and scroll and button are looked up in canvas.
    TestRun run;
    // The button's centre lies 200 below the content's top, half of the 400 that show, so it
    // starts at the middle of the list. With 2000 of content, the furthest scroll is 2000 - 400 =
    // 1600.
    Object& canvas = run.Build(R"({"Canvas": {}, "children": [
        {"name": "list", "UiRect": {"size": 400}, "UiImage": {}, "UiClip": {}, "UiScroll": {"vertical": true},
         "children": [{"name": "Content", "UiRect": {"anchor": "Top", "pivot": [0.5, 1], "size": [400, 2000]},
             "children": [{"name": "button", "position": [0, -200], "UiRect": {"anchor": "Top", "size": 100}, "Button": {},
                 "children": [{"name": "sign", "UiRect": {"size": 100}, "UiImage": {"type": "Solid", "color": "#000000"}}]}]}]},
        {"name": "veil", "active": false, "UiRect": {"anchor": "Stretch"}, "UiImage": {}}]})");
    UiScroll& scroll = canvas.Get<UiScroll>("list");
    Button& button = canvas.Get<Button>("list/Content/button");
    int clicks = 0;
};

TEST(Button, ClicksOnlyWhenItShould) {
    struct Case {
        const char* what;
        int clicks;
        void (*act)(List&);
    };
    const Case cases[] = {
        {"a tap on its child", 1, [](List& l) { l.run.Tap(kMiddle); }},
        {"a tap on its padding", 1,
         [](List& l) {
             // The button is 100 wide, so its face ends 50 from the middle and its margin of 10
             // ends at 60: 58 still hits, while 62 in the next case misses.
             l.run.Tap(kMiddle + Vec2{58, 0});
         }},
        {"a tap beside it", 0,
         [](List& l) {
             l.run.Tap(kMiddle + Vec2{62, 0});
         }},
        {"a wobble", 1,
         [](List& l) {
             l.run.Drag(kMiddle, kMiddle + Vec2{0, 18});
         }},
        {"a scroll", 0,
         [](List& l) {
             l.run.Drag(kMiddle, kMiddle + Vec2{0, 22});
         }},
        {"a release elsewhere", 0,
         [](List& l) {
             // With scrolling off, the missing click can only come from where the finger lifts,
             // 100 away and so beyond the button's reach of 60.
             l.scroll.SetEnabled(false);
             l.run.Drag(kMiddle, kMiddle + Vec2{100, 0});
         }},
        {"under a veil", 0,
         [](List& l) {
             l.canvas.Child("veil").Show();
             l.run.Tap(kMiddle);
         }},
        {"clipped away", 0,
         [](List& l) {
             // Moves the button's centre to 300 above the middle, so it spans 250 to 350, while
             // the clipping list ends at 200.
             RectOf(*l.scroll.content).SetAnchoredY(300);
             l.run.Tap(l.button.Self());
         }},
        {"two fingers", 1,
         [](List& l) {
             for (const PointerId finger : {1, 2}) l.run.Press(kMiddle, finger);
             for (const PointerId finger : {1, 2}) l.run.Release(kMiddle, finger);
         }},
        {"the focus lost", 0,
         [](List& l) {
             l.run.Press(kMiddle);
             Service<Input>().QueueFocus(false);
             l.run.Step();
         }},
        {"destroyed while held", 0,
         [](List& l) {
             l.run.Press(kMiddle);
             // From here on the list's scroll and button references dangle. The rest of the case
             // goes through run, and the click count lives in List.
             l.canvas.DestroyNow();
             l.run.Slide(kMiddle, {0, 0});
             l.run.Release(kMiddle);
         }},
    };
    for (const Case& c : cases) {
        List list;
        c.act(list);
        EXPECT_EQ(list.clicks, c.clicks) << c.what;
        EXPECT_THAT(list.run.log.warnings, testing::IsEmpty()) << c.what;
    }
}

TEST(Button, DipsWhileHeld) {
    List list;
    // Samples 2 inside the black sign's right edge, which lies at 50. The held button must shrink
    // below 48/50, or 96%, before this pixel stops being black.
    const auto edgeIsDark = [&] { return list.run.Screenshot().At(384 + 48, 512).r == 0; };
    list.run.Press(kMiddle);
    list.run.Advance(0.1F);
    EXPECT_FALSE(edgeIsDark());
    list.run.Release(kMiddle);
    list.run.Advance(0.2F);
    EXPECT_TRUE(edgeIsDark());
}

TEST(Button, TakesATapBesideItWhereNoNeighbourIsNearer) {
    TestRun run;
    // Two keys 6 apart on a panel, each with a margin of 10.
    Object& canvas = run.Build(R"({"Canvas": {}, "children": [
        {"name": "panel", "UiRect": {"size": 600}, "UiImage": {}, "children": [
            {"name": "a", "position": [-53, 0], "UiRect": {"size": 100}, "UiImage": {}, "Button": {}},
            {"name": "b", "position": [53, 0], "UiRect": {"size": 100}, "UiImage": {}, "Button": {}}]}]})");
    run.Step();
    struct Case {
        float x;
        const char* taken;
    };
    // From the middle: a's face ends at -3, where b's margin reaches, and b's begins at 3.
    const Case cases[] = {{-5, "panel/a"}, {-1, "panel/a"},   {1, "panel/b"},
                          {5, "panel/b"},  {-111, "panel/a"}, {-115, "panel"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Service<Canvases>().HitAt(kMiddle + Vec2{c.x, 0}), &canvas.Child(c.taken)) << c.x;
    }
}

TEST(Button, UnseenOverACardDipsTheCard) {
    TestRun run;
    run.Build(R"({"Canvas": {}, "children": [
        {"name": "card", "UiRect": {"size": 200}, "UiImage": {"type": "Solid", "color": "#000000"}, "children": [
            {"name": "button", "UiRect": {"anchor": "Stretch"}, "UiImage": {}, "Button": {"dipsParent": true}}]}]})");
    run.Step();
    const auto edgeIsDark = [&] { return run.Screenshot().At(384 + 96, 512).r == 0; };
    EXPECT_TRUE(edgeIsDark());
    run.Press(kMiddle);
    run.Advance(0.1F);
    EXPECT_FALSE(edgeIsDark());
    run.Release(kMiddle);
    run.Advance(0.2F);
    EXPECT_TRUE(edgeIsDark());
}

TEST(UiScroll, FollowsTheFingerThenGlidesToRest) {
    List list;
    list.run.Drag(kMiddle, kMiddle + Vec2{40, 150});
    list.run.Advance(1);
    EXPECT_THAT(RectOf(*list.scroll.content).AnchoredPosition(), IsNear({0, 150}, 1));

    list.run.Press(kMiddle);
    list.run.Slide(kMiddle, kMiddle + Vec2{0, 150}, 0.15F);
    list.run.Release(kMiddle + Vec2{0, 150});
    list.run.Advance(3);
    // The finger takes the content from 150 to 300 at 1000 a second, and the glide after the
    // release adds roughly 400 more.
    EXPECT_NEAR(list.Scrolled(), 700, 100);
    EXPECT_EQ(list.scroll.Velocity(), Vec2{});
}

TEST(UiScroll, StretchesPastItsEndsAndSpringsBack) {
    List list;
    list.run.Drag(kMiddle, kMiddle - Vec2{0, 400});
    EXPECT_NEAR(list.Scrolled(), -150, 50);
    list.run.Advance(1);
    EXPECT_EQ(list.Scrolled(), 0);

    list.run.Press(kMiddle);
    list.run.Slide(kMiddle, kMiddle + Vec2{0, 500}, 0.05F);
    list.run.Release(kMiddle + Vec2{0, 500});
    // The fling must first be seen beyond the end at 1600, or the exact 1600 below would not prove
    // a return from past it.
    ASSERT_TRUE(list.run.AdvanceUntil([&] { return list.Scrolled() > 1610; }, 2));
    list.run.Advance(1.5F);
    EXPECT_EQ(list.Scrolled(), 1600);
}

TEST(Toggle, AGroupKeepsOneOn) {
    TestRun run;
    Object& canvas = run.Build(R"({"Canvas": {}, "ToggleGroup": {}, "children": [
        {"name": "a", "UiRect": {"size": 90}, "Toggle": {"isOn": true, "onMark": "mark"}, "children": [{"name": "mark"}]},
        {"name": "b", "position": [200, 0], "UiRect": {"size": 90}, "Toggle": {}}]})");
    std::string heard;
    for (Toggle* toggle : canvas.AllWithin<Toggle>()) {
        toggle->onValueChanged.Add(toggle, [&, toggle](bool on) { heard += toggle->Self().name + (on ? "+" : "-"); });
    }
    run.Tap(canvas.Child("b"));
    run.Tap(canvas.Child("b"));
    EXPECT_FALSE(canvas.Child("a/mark").IsActive());
    canvas.Get<ToggleGroup>().RemoveNow();
    run.Tap(canvas.Child("b"));
    // The first tap gives a-b+, the old choice going off before the new one comes on. The second
    // finds b on already; it stays on, yet b+ is heard again. Once the group is gone, the third
    // tap can switch b off.
    EXPECT_EQ(heard, "a-b+b+b-");
}

}  // namespace
}  // namespace hall
