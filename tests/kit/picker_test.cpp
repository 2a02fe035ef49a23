/*
 * Plays with the item picker as a player would and compares what it reports with an expected list.
 * A strip is placed from a template with a few settings patched in, then built, and from then on
 * taps and drags are aimed at the screen positions of its items. Its listeners turn each event
 * into a short text in one list, so a single comparison covers which events came, how often and in
 * what order. Anything that has to hold before the items exist must be done between construction
 * and Build.
 */
#include "engine/ui/layout.h"
#include "kit/parts.h"
#include "kit/picker/scroll_view.h"
#include "support/matchers.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game's own strip of ten decorations, slid in, and a record of what it reports.
struct Strip : Tracked {
    // The settings come after the default keys, so a key given twice, such as itemCount, takes the
    // later value. They must be bare pairs, and the comma is added only when there are any.
    explicit Strip(const std::string& settings = "", const std::string& part = "parts/picker")
        : view(
              IncludePart(run, run.EnterEmpty("cake"), part,
                          R"({"position": [0, -400], "ScrollView": {"texturesName": "cake_ui_decor", "itemCount": 10)" +
                              (settings.empty() ? "" : ", " + settings) + "}}")
                  .Get<ScrollView>()) {
        // The second number is the item picked before this one, or -1 if there was none.
        view.OnItemClicked.Add(this, [this](int item, int last) { heard.push_back(Text("tap ", item, " ", last)); });
        view.OnTriggerLock.Add(this, [this](int item, int rule) { heard.push_back(Text("lock ", item, " ", rule)); });
        view.OnItemBeginDrag.Add(this, [this](int item, Vec2 at, int last) {
            heard.push_back(Text("drag ", item, " ", last));
            draggedAt = at;
        });
    }

    // The items need not be ready when ManualInit returns, so this waits for them. Call it before
    // asking for the position of an item.
    Strip& Build() {
        view.ManualInit();
        EXPECT_TRUE(run.AdvanceUntil([this] { return view.isInitDone(); }, 0.2F));
        return *this;
    }
    Vec2 At(int item) const { return ScreenPositionOf(view.GetItem(item).Self()); }
    UiRect& Content() const { return RectOf(*view.content); }
    // Items count from 1. Each one is also checked for agreement between its flag and the lock
    // object shown on it.
    std::vector<int> Locked() const {
        std::vector<int> locked;
        for (int item = 1; item <= view.itemCount; ++item) {
            EXPECT_EQ(view.GetItem(item).isLocked, view.GetItem(item).Self().Find("lock") != nullptr);
            if (view.GetItem(item).isLocked) locked.push_back(item);
        }
        return locked;
    }

    // Must stay declared above the view, whose initialiser already builds the scene in this run.
    TestRun run;
    ScrollView& view;
    std::vector<std::string> heard;
    Vec2 draggedAt;
};

TEST(Picker, ReportsTapsWithTheItemBefore) {
    Strip strip;
    strip.Build().run.Tap(strip.At(2));
    // A move of (3, 4) is 5 pixels long and still counts as a tap, while the 6 pixels of the next
    // one do not.
    strip.run.Drag(strip.At(4), strip.At(4) + Vec2{3, 4});
    strip.run.Drag(strip.At(4), strip.At(4) + Vec2{0, 6});
    // Halfway between two items lies the gap, which belongs to neither.
    strip.run.Tap((strip.At(1) + strip.At(2)) / 2);
    strip.view.SetItemEnabled(3, false, false);
    strip.run.Tap(strip.At(3));
    // Resetting forgets the last pick, so the next tap reports -1 instead of 4.
    strip.view.ResetView();
    strip.run.Tap(strip.At(1));
    EXPECT_THAT(strip.heard, ElementsAre("tap 2 -1", "tap 4 2", "tap 1 -1"));
    EXPECT_THAT(strip.run.log.warnings, IsEmpty());
}

TEST(Picker, TellsADragOutFromAScroll) {
    struct Case {
        const char* settings;
        float degrees;
        bool dragsOut, scrolls;
    };
    // Directions from 150 to 210 degrees, within 30 of straight left, scroll, and steeper ones
    // pull the item out. With only one of the two allowed, the angle no longer decides: 120
    // scrolls and 180 drags out.
    for (const Case& c : {Case{R"("canDrag": true)", 90, true, false},
                          {R"("canDrag": true)", 149, true, false},
                          {R"("canDrag": true)", 150, false, true},
                          {R"("canDrag": true)", 210, false, true},
                          {R"("canDrag": true)", 211, true, false},
                          {R"("canDrag": true, "canScroll": false, "canClick": false)", 180, true, false},
                          {R"("canDrag": false)", 120, false, true},
                          {R"("canScroll": false)", 180, false, false}}) {
        SCOPED_TRACE(Text(c.settings, " at ", c.degrees));
        Strip strip(c.settings);
        const Vec2 from = strip.Build().At(3);
        const Vec2 to = from + Direction(c.degrees) * 60;
        strip.run.Drag(from, to, 0);
        EXPECT_EQ(strip.heard, c.dragsOut ? std::vector<std::string>{"drag 3 -1"} : std::vector<std::string>{});
        EXPECT_EQ(strip.draggedAt, c.dragsOut ? to : Vec2{});
        // Scrolling follows the finger sideways only. At 150 degrees the 60 pixels move the items
        // by about 52.
        EXPECT_NEAR(strip.At(3).x, c.scrolls ? to.x : from.x, 1);
    }
}

TEST(Picker, LocksByItsRules) {
    using Case = std::pair<const char*, std::vector<int>>;
    // AfterNumber leaves the item at lockIndex itself open, so 7 locks 8 to 10. None locks nothing
    // even when lockNumbers is filled.
    for (const auto& [rule, locked] : {Case{R"("OddNumber")", {1, 3, 5, 7, 9}},
                                       {R"("EvenNumber")", {2, 4, 6, 8, 10}},
                                       {R"("AfterNumber", "lockIndex": 7)", {8, 9, 10}},
                                       {R"("None", "lockNumbers": [2])", {}}}) {
        Strip strip(Text(R"("lockBeans": [{"lockType": )", rule, "}]"));
        EXPECT_EQ(strip.Build().Locked(), locked) << rule;
        strip.view.UnlockAll();
        // Locked also looks for the lock objects, so they get a frame to go away.
        strip.run.Step();
        EXPECT_THAT(strip.Locked(), IsEmpty());
    }
}

TEST(Picker, LockedItemsReportTheirRuleUntilTheyAreOpened) {
    Strip strip(R"("canDrag": true)", "parts/picker_priced");
    // Opened before the items are built, item 3 must come up unlocked.
    strip.view.UnLock(3);
    EXPECT_THAT(strip.Build().Locked(), ElementsAre(2, 4, 5, 6, 7, 8, 9, 10));
    strip.run.Tap(strip.At(2));
    strip.run.Drag(strip.At(4), strip.At(4) + Vec2{0, 200});
    strip.view.UnLock(2);
    strip.run.Tap(strip.At(2));
    // Item and rule are reported in place of a tap or a drag. Neither touch counts as a pick, so
    // the later tap on 2 still has -1 before it.
    EXPECT_THAT(strip.heard, ElementsAre("lock 2 1", "lock 4 2", "tap 2 -1"));
}

TEST(Picker, IntroRunsFromTheEndAndLeavesHiddenItemsOutOfReach) {
    Strip strip;
    strip.Build();
    const Vec2 whereTwoWas = strip.At(2);
    strip.view.GetItem(2).Self().Hide();
    strip.view.SetItemEnabled(2, false, false);
    strip.Content().SetWidth(1332);
    strip.view.ScrollFromEnd(1);
    // The end of the content is reached when it is shifted by the 768 of the screen less its own
    // width, here -564.
    EXPECT_FLOAT_EQ(strip.Content().AnchoredPosition().x, 768 - 1332);

    // The tap uses up the little time that is left to half a second, where the shift is half of
    // -564. It goes unheard, as the strip is still moving.
    strip.run.Advance(0.45F);
    strip.run.Tap(strip.At(5));
    EXPECT_NEAR(strip.Content().AnchoredPosition().x, (768 - 1332) / 2.0, 1);
    strip.run.Advance(0.55F);
    EXPECT_EQ(strip.Content().AnchoredPosition().x, 0);
    EXPECT_EQ(strip.Content().Size().x, 1332);

    // The row closes up over the hidden item, so item 3 is now found where 2 was.
    strip.run.Tap(whereTwoWas);
    EXPECT_THAT(strip.heard, ElementsAre("tap 3 -1"));
}

TEST(Picker, AShortListStaysInTheMiddle) {
    Strip strip(R"("itemCount": 3)");
    strip.Build().view.ScrollFromEnd(1);
    strip.run.Step(2);
    strip.run.Drag(strip.At(2), strip.At(2) + Vec2{200, 0});
    // Half of 768: neither the intro nor a drag of 200 pixels moves a list that fits on the
    // screen.
    EXPECT_NEAR(strip.At(2).x, 384, 0.1);
    strip.run.Tap(strip.At(2));
    EXPECT_THAT(strip.heard, ElementsAre("tap 2 -1"));
}

TEST(Picker, SizesItsContentEvenWhileHidden) {
    struct Case {
        const char* settings;
        const char* layout;
        Vec2 size;
    };
    // Items are 72 wide with gaps of 10 and a margin of 5 at each end, so five in a row need 360 +
    // 40 + 10 = 410. In two ranks they take three columns, since the odd item starts one of its
    // own: 216 + 20 + 10 = 246.
    for (const Case& c : {Case{R"("horizontal": true)", "UiRow", {5 * 72 + 4 * 10 + 10, 300}},
                          {R"("vertical": true)", "UiColumn", {300, 5 * 72 + 4 * 10 + 10}},
                          {R"("horizontal": true, "rankCount": 2)", "UiGrid", {3 * 72 + 2 * 10 + 10, 300}},
                          {R"("vertical": true, "rankCount": 2)", "UiGrid", {300, 3 * 72 + 3 * 10 + 10}}}) {
        TestRun run;
        auto& view = run.Build(Text(R"({"active": false, "UiRect": {"size": 300},
            "ScrollView": {"texturesName": "cake_cup%_x", "startIndex": 2, "itemCount": 5, )",
                                    c.settings, R"(},
            "children": [{"name": "Viewport", "UiRect": {"anchor": "Stretch"}, "children": [
                {"name": "Content", ")",
                                    c.layout, R"(": {"spacing": 10, "margins": 5}}]}]})"),
                               &run.EnterEmpty("cake"))
                         .Get<ScrollView>();
        view.ManualInit();
        run.Step(2);
        EXPECT_THAT(RectOf(*view.content).Size(), IsNear(c.size)) << c.settings;
        // The percent sign stands for the number, which starts at startIndex: item 5 gets 2 + 5 -
        // 1 = 6.
        EXPECT_EQ(view.GetItem(5).Self().Get<UiImage>().sprite->name, "cake_cup6_x");
    }
}

TEST(Picker, SurvivesBadSettings) {
    {
        Strip strip(R"("texturesName": "nothing", "hasBackground": false)");
        // An item without a picture still exists, with no size, and the missing name is logged. An
        // item number past the count throws.
        EXPECT_EQ(strip.Build().view.GetItem(1).Size(), Vec2{});
        EXPECT_TRUE(strip.run.log.Has("nothing1"));
        EXPECT_THROW(strip.view.GetItem(11), Fault);
    }
    // Neither setting lets the strip finish its setup, and a drag across it must still pass
    // without a crash.
    for (const char* settings : {R"("itemCount": 0)", R"("vertical": true)"}) {
        Strip strip(settings);
        strip.view.ManualInit();
        strip.run.Drag({400, 110}, {200, 110});
        EXPECT_FALSE(strip.view.isInitDone()) << settings;
    }
}

TEST(Picker, GreysOneItemAlone) {
    Strip strip(R"("texturesName": "cake_ui_cup", "itemCount": 6)");
    const auto isGrey = [&](int item) {
        const Vec2 at = strip.At(item) - Vec2{0, 10};
        // Screen positions count upwards from the bottom and image rows downwards from the top,
        // hence the turn of y.
        const Pixel pixel = strip.run.Screenshot().At(static_cast<int>(at.x), 1024 - static_cast<int>(at.y));
        return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) < 3;
    };
    // The last argument asks for the grey look, so an item can also be switched off without
    // changing its colour.
    strip.Build().view.SetItemEnabled(2, false, true);
    EXPECT_TRUE(isGrey(2));
    EXPECT_FALSE(isGrey(1));
    strip.view.SetAllItemsEnabled(true, true);
    EXPECT_FALSE(isGrey(2));
}

}  // namespace
}  // namespace hall
