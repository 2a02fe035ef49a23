/*
 * Checks where UI rectangles, layouts, images and text end up, partly from the numbers the objects
 * report and partly from the pixels of a screenshot. BuildCanvas wraps JSON children in a canvas
 * and runs a step; DarkArea measures dark drawing as a rectangle of pixels. The expected values
 * rest on a canvas 768 units wide, with 100 of them to one unit of the world, and on a default
 * window of 768 by 1024 pixels.
 */
#include "engine/ui/layout.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

Object& BuildCanvas(TestRun& run, std::string_view children) {
    Object& canvas = run.Build(Text(R"({"Canvas": {}, "children": [)", children, "]}"));
    run.Step();
    return canvas;
}

/// The pixels that are much darker than the background, from the screen's bottom left.
Rect DarkArea(const Image& image) {
    Vec2 min{1e6, 1e6};
    Vec2 max;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y).g > 160) continue;
            // Rows count from the top of the image; in one 1024 high, row 0 becomes y 1023.
            const Vec2 at{static_cast<float>(x), static_cast<float>(image.Height() - 1 - y)};
            min = {std::min(min.x, at.x), std::min(min.y, at.y)};
            max = {std::max(max.x, at.x + 1), std::max(max.y, at.y + 1)};
        }
    }
    return Rect::Between(min, max);
}

TEST(UiRect, KeepsToItsAnchorWhenTheWindowChanges) {
    TestRun run;
    Object& canvas = BuildCanvas(run, R"({"name": "group", "children": [
        {"name": "quit", "position": [-60, -80], "UiRect": {"anchor": "TopRight", "size": 100}},
        {"name": "veil", "active": false, "UiRect": {"anchor": "Stretch", "size": [-68, 0]}}]})");
    // The top right corner lies at (384, 512); less (60, 80) that is (324, 432), or (3.24, 4.32)
    // in the world.
    EXPECT_THAT(canvas.Child("group/quit").Position(), IsNear({3.24F, 4.32F}));
    tween::AnchoredY(canvas.Child("group/quit"), -100, 0.5F);
    run.Advance(0.2F);
    // Resized while the tween still runs. The canvas stays 768 wide and becomes 1600 high, so the
    // tween must end 100 below a top of 800, at 7 in the world.
    run.Resize(384, 800);
    run.Advance(0.4F);
    EXPECT_THAT(canvas.Child("group/quit").Position(), IsNear({3.24F, 7}));
    EXPECT_THAT(RectOf(canvas.Child("group/veil")).Size(), IsNear({700, 1600}));
}

TEST(UiRect, StaysInStepWithMovesCopiesAndNewParents) {
    TestRun run;
    Object& canvas = BuildCanvas(run, R"({"name": "tick", "position": [10, 0], "UiRect": {"anchor": "Left"}},
                                         {"name": "box", "UiRect": {"size": 200}})");
    Object& tick = canvas.Child("tick");
    tick.SetPosition({-3, 1});
    EXPECT_THAT(RectOf(tick).AnchoredPosition(), IsNear({84, 100}));

    // A copy keeps its distance from the anchor: the box's left edge is at -100, so 84 from it is
    // -16. A new parent keeps the place in the world instead, and -300 is then -200 from that
    // edge.
    Object& copy = tick.Copy(&canvas.Child("box"));
    tick.SetParent(&canvas.Child("box"));
    run.Step();
    EXPECT_THAT(copy.LocalPosition(), IsNear({-16, 100}));
    EXPECT_THAT(tick.Position(), IsNear({-3, 1}));
    EXPECT_THAT(RectOf(tick).AnchoredPosition(), IsNear({-200, 100}));
}

TEST(UiLayout, PlacesTheActiveChildren) {
    struct Case {
        const char* group;
        Vec2 last, size;
    };
    // In the first row, three active children take 3 * 40 + 2 * 10 = 140, from -70 to 70, so the
    // last is centred at 50; the hidden one takes no room. The fitted column is 3 * 20 + 2 * 10 +
    // 2 * 5 = 90 high. In 400 units two cells of 150 fit side by side, so the third child opens a
    // second row.
    for (const Case& c : {Case{R"("UiRow": {"spacing": 10})", {50, 0}, {400, 400}},
                          {R"("UiRow": {"align": "BottomRight", "margins": [0, 0, 5, 7]})", {175, -183}, {400, 400}},
                          {R"("UiColumn": {"spacing": 10, "margins": 5, "fit": true})", {0, -30}, {50, 90}},
                          {R"("UiGrid": {"cellSize": 150, "align": "TopLeft"})", {-125, -25}, {400, 400}},
                          {R"("UiGrid": {"cellSize": 50, "rows": 2, "fit": true})", {25, 25}, {100, 100}}}) {
        TestRun run;
        Object& group = BuildCanvas(run, Text(R"({"name": "group", "UiRect": {"size": 400}, )", c.group, R"(,
            "children": [{"UiRect": {"size": [40, 20]}}, {"active": false, "UiRect": {"size": 99}},
                         {"UiRect": {"size": [40, 20]}}, {"name": "last", "UiRect": {"size": [40, 20]}}]})"))
                            .Child("group");
        EXPECT_THAT(group.Child("last").LocalPosition(), IsNear(c.last)) << c.group;
        EXPECT_THAT(RectOf(group).Size(), IsNear(c.size)) << c.group;
    }
}

TEST(Canvas, ClipsAndFadesWhatItDraws) {
    TestRun run;
    Object& canvas =
        BuildCanvas(run, R"({"name": "window", "UiRect": {"size": [200, 100]}, "UiClip": {}, "UiOpacity": {},
        "children": [{"position": [100, 0], "UiRect": {"size": 200}, "UiImage": {"type": "Solid", "color": "#000000"}}]})");
    // The window spans x 284 to 484 and the black child 384 to 584, so 100 pixels are left; in
    // height the window cuts the child's 200 to 100.
    EXPECT_EQ(DarkArea(run.Screenshot()), (Rect{384, 462, 100, 100}));
    canvas.Get<UiOpacity>("window").opacity = 0.5F;
    EXPECT_NEAR(run.Screenshot().At(400, 512).r, 128, 2);
}

TEST(UiImage, FillsFromItsSideAndKeepsItsShape) {
    TestRun run;
    auto& image =
        BuildCanvas(run, R"({"name": "bar", "UiRect": {"size": [200, 100]}, "UiImage": {}})").Get<UiImage>("bar");
    image.sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(8, 8, {0, 0, 0, 255})));
    image.type = ImageType::Filled;
    image.fillAmount = 0.25F;
    EXPECT_EQ(DarkArea(run.Screenshot()), (Rect{284, 462, 50, 100}));
    // The square sprite now takes 100 by 100 of the box, from x 334, and a quarter of that is 25
    // wide.
    image.keepAspect = true;
    EXPECT_EQ(DarkArea(run.Screenshot()), (Rect{334, 462, 25, 100}));
}

TEST(UiText, WrapsAndShrinksIntoItsBoxInEveryScript) {
    TestRun run({.width = 1536, .height = 2048});
    auto& label = BuildCanvas(run, R"({"name": "label", "UiRect": {"size": [300, 110]}, "UiText": {"size": 40}})")
                      .Get<UiText>("label");
    struct Case {
        const char* text;
        int lines;
        bool shrinks;
    };
    // One long word can't be wrapped and has to shrink below 40, while the texts with two lines
    // fit at full size.
    for (const Case& c : {Case{"Orders", 1, false},
                          {"Nutzungsbedingungen", 1, true},
                          {"Условия для всех", 2, false},
                          {"请输入您的出生年份。", 2, false},
                          {"태어난 연도를 입력하세요 é", 2, false}}) {
        SCOPED_TRACE(c.text);
        label.text = c.text;
        EXPECT_TRUE(label.Fits());
        EXPECT_TRUE(label.HasAllGlyphs());
        EXPECT_EQ(label.LineCount(), c.lines);
        EXPECT_EQ(label.FittedSize() < 40, c.shrinks);
        const Rect ink = DarkArea(run.Screenshot());
        EXPECT_THAT(ink.Centre(), IsNear({768, 1024}, 14));
        EXPECT_NEAR(ink.width, label.NativeSize().x * 2, 20);
    }

    label.text = std::string(400, 'W');
    EXPECT_FALSE(label.Fits());
    // An emoji, then a lead byte whose second byte is missing: text that isn't valid UTF-8 must
    // still get an answer.
    label.text = "\xF0\x9F\x8D\xA9 \xC3";
    EXPECT_FALSE(label.HasAllGlyphs());
}

}  // namespace
}  // namespace hall
