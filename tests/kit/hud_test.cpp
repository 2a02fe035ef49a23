#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/progress/game_data.h"
#include "framework/resources/resoureces_searcher.h"
#include "kit/hud/common_ui.h"
#include "kit/hud/progress_c.h"
#include "kit/parts.h"
#include "support/matchers.h"

namespace hall {
namespace {

/// Stands in for a game's UI class.
struct Cook : Component {
    // The click is bound by name, so the string has to match the one the HUD's save button asks
    // for.
    static void Describe(Schema<Cook>& schema) { schema.Handler("SaveBtnClick", &Cook::SaveBtnClick); }
    void SaveBtnClick() { ++saves; }
    void BeginGame() { begun = true; }

    int saves = 0;
    bool begun = false;
};

struct Hud {
    explicit Hud(const TestOptions& options = {})
        : run(options),
          cook(Object::Create("UI", &run.EnterEmpty("cake")).Add<Cook>()),
          hud(IncludePart(run, cook.Self(), "parts/hud").Get<commonUI>()) {
        hud.onShowListEnd.Add(&cook, &Cook::BeginGame);
    }

    void Order(int entries) {
        // Every entry gets the same picture, since only their number matters to the layout.
        hud.SetMenuDemand(std::vector(entries, ResourecesSearcher::Instance().GetSprite("cake_cup1_x")));
    }
    Rect Area(std::string_view path) const { return RectOf(hud.Child(path)).WorldArea(); }

    // The order of these members matters: the cook is created in the run's scene and the HUD is
    // loaded under the cook.
    TestRun run;
    Cook& cook;
    commonUI& hud;
};

TEST(Hud, RevealsTheOrderWhileItsMaskCoversSave) {
    Hud game;
    // Shown early on purpose, so that only the mask can keep the tap from counting. The single
    // save at the end proves that it did.
    game.hud.Child("SaveBtn").Show();
    game.Order(3);
    game.run.Advance(1.1F);
    EXPECT_TRUE(game.hud.Child("menu/2").IsActive());
    EXPECT_FALSE(game.hud.Child("menu/3").IsActive());
    EXPECT_THAT(game.Area("menu").Centre(), IsNear({0, 0}));
    game.run.Tap(game.hud.Child("SaveBtn"));
    game.run.Tap(game.hud.Child("menu"));
    // For three entries the game begins between 2.8 and 2.95 seconds after the order is set.
    game.run.Advance(1.7F);
    EXPECT_FALSE(game.cook.begun);
    game.run.Advance(0.15F);
    EXPECT_TRUE(game.cook.begun);
    EXPECT_EQ(std::ranges::count(game.run.sounds.played, "Sound/Effect/popbox"), 3);

    game.run.Tap(game.hud.Child("SaveBtn"));
    EXPECT_EQ(game.cook.saves, 1);
    // The first tap on the tab brings the menu to 0 and the second to -100, so both directions are
    // covered.
    for (const float y : {0.0F, -100.0F}) {
        game.run.Tap(game.hud.Child("menu/tab"));
        game.run.Advance(0.5F);
        EXPECT_EQ(RectOf(game.hud.Child("menu")).AnchoredPosition(), (Vec2{70, y}));
    }
    EXPECT_THAT(game.run.log.warnings, testing::IsEmpty());
}

TEST(Hud, EveryOrderFitsBetweenTheWayOutAndRetry) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1200}}) {
        for (const int entries : {0, 1, 5, 6, 7, 8, 10, 12}) {
            SCOPED_TRACE(Text(entries, " entries at ", width));
            Hud game({.width = width, .height = height});
            game.Order(entries);
            // The limit grows by half a second for each entry: three may take up to 3.1 seconds.
            ASSERT_TRUE(game.run.AdvanceUntil([&] { return game.cook.begun; }, 0.5F * entries + 1.6F));
            const Rect menu = game.Area("menu");
            EXPECT_GT(menu.x, game.Area("person").Max().x);
            EXPECT_GT(menu.x, game.Area("QuitBtn").Max().x);
            EXPECT_LT(menu.Max().x, game.Area("RefreshBtn").x);
            EXPECT_LT(menu.Max().y, game.Area(".").Max().y);
            // The menu reaches no lower than the portrait, but for the longest orders, which take two rows.
            EXPECT_GE(menu.y, game.Area("person").y - (entries > 7 ? 0.2F : 0.0F));
        }
    }
}

// Both buttons throw the dish away: a tap that misses one by a finger's width takes neither. Their size is checked
// with every other button's.
TEST(Hud, RetryAndQuitAreFarApart) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1200}, {1200, 900}}) {
        SCOPED_TRACE(Text(width, "x", height));
        Hud game({.width = width, .height = height});
        const float unit = 0.01F;  // a canvas unit in the world
        std::vector<Rect> reach;
        for (const char* name : {"RefreshBtn", "QuitBtn"}) {
            const Rect picture = game.Area(name);
            const float padding = game.hud.Child(name).Get<Button>().hitPadding * unit;
            // The padding applies on every side, so width and height each grow by twice its value.
            reach.push_back(Rect::Around(picture.Centre(), picture.Size() + Vec2{padding, padding} * 2));
        }
        // One of the differences is negative whichever button is on the left; the larger one is
        // the real gap. If the two overlap, both are negative and the check fails.
        const float gap = std::max(reach[0].x - reach[1].Max().x, reach[1].x - reach[0].Max().x);
        EXPECT_GT(gap, 300 * unit);
    }
}

TEST(Hud, CountsOnAnEntry) {
    Hud game;
    game.Order(2);
    // Set before the reveal has reached the entry, so the text must survive it.
    game.hud.SetCountText(2, 4);
    game.run.Advance(3);
    EXPECT_EQ(game.hud.Self().Get<UiText>("menu/2/txt").text, "x4");
    EXPECT_THAT(game.hud.Child("menu/2/txt").Position() - game.hud.Child("menu/2").Position(), IsNear({0.27F, -0.18F}));
}

TEST(Hud, ASecondReactionStartsAfresh) {
    Hud game;
    game.hud.ShowFacial(3);
    game.run.Advance(1);
    game.hud.ShowFacial(1);
    // This is 2.6 seconds after the first reaction but only 1.6 after the second. A timer left
    // over from the first would have hidden the face by now.
    game.run.Advance(1.6F);
    EXPECT_TRUE(game.hud.Child("person/facial").IsActive());
    EXPECT_THAT(game.hud.Self().Get<UiImage>("person/facial/main").sprite->name, testing::StartsWith("bubble1_"));
    game.run.Advance(0.15F);
    EXPECT_FALSE(game.hud.Child("person/facial").IsActive());
}

TEST(Hud, RetryForgetsOnlyTheTryInHandAndQuitLeavesTheOrderOpen) {
    {
        // The inner block ends this run before the next one is built.
        Hud game;
        GameData& data = GameData::Instance();
        data.issecond = true;
        data.starNum = data.secondstarNum = 2;
        // Retry loads the scene anew and destroys this HUD, so from here on only the Ref may be
        // asked, not game.hud or game.cook.
        const Ref<commonUI> old = game.hud;
        game.run.Tap(game.hud.Child("RefreshBtn"));
        EXPECT_FALSE(old);
        EXPECT_EQ(Service<Scene>().Name(), "GameScene");
        EXPECT_EQ(data.starNum, 2);
        EXPECT_EQ(data.secondstarNum, 0);
    }
    Hud game;
    GameData::Instance().gameComplete = true;
    GameData::Instance().isShowCSJ = false;
    game.run.Tap(game.hud.Child("QuitBtn"));
    EXPECT_FALSE(GameData::Instance().gameComplete);
    EXPECT_TRUE(game.run.AwaitScene("demandscene"));
}

TEST(TimingBar, HitsOnlyNearTheMark) {
    TestRun run;
    auto& bar = IncludePart(run, run.EnterEmpty("cake"), "parts/progress").Get<progressC>();
    // Offsets are parts of the bar's whole running time. 0.04 to either side is a hit and 0.06 a
    // miss.
    for (auto [offset, hit] :
         {std::pair{-0.06F, false}, {-0.04F, true}, {0.04F, true}, {0.06F, false}, {1.0F, false}}) {
        SCOPED_TRACE(offset);
        bar.GenerateAmount();
        EXPECT_NEAR(bar.finalAmount, 0.7, 0.1);
        const Rect fill = RectOf(bar.Child("fill")).WorldArea();
        // The mark is drawn at the same share of the width that the hit is judged by, so what the
        // child sees is what counts.
        EXPECT_NEAR(bar.Child("fill/right").Position().x, fill.x + fill.width * bar.finalAmount, 0.001);

        run.Advance(bar.GetFinalPointTime() + offset * bar.totalTime);
        EXPECT_TRUE(bar.Self().IsActive()) << "the pulse of the last hit must not hide a new run";
        EXPECT_EQ(bar.CheckGameSucceed(), hit);
        // A miss hides the bar at once; after a hit it stays for its pulse.
        EXPECT_EQ(bar.Self().IsActive(), hit);
        // After a late hit the next run starts at once, with the pulse still going, which is the
        // case the message above speaks of.
        if (offset > 0) continue;
        run.Advance(1.05F);
        EXPECT_FALSE(bar.Self().IsActive());
    }
}

}  // namespace
}  // namespace hall
