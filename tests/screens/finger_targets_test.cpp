/*
 * Checks on two screen shapes that a child's finger can hit the buttons of several pages. Each
 * test brings its page up, collects the pictures and their buttons in Targets, and lets it check
 * size, reach and overlap in one go. Sizes are given in canvas units and turned into world units
 * with kUnit before they are compared with the pictures' areas. The hits are asked of the canvases
 * themselves, so whatever lies on top of a button counts against it.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_scroll.h"
#include "framework/hosting/game_manager.h"
#include "framework/popups/ui_manager.h"
#include "screens/visit.h"

namespace hall {
namespace {

constexpr float kUnit = 0.01F;  // a canvas unit in the world
/// A child's fingertip, and the lip below the face of a key, which doesn't count.
constexpr float kFinger = 96;
constexpr float kLip = 10;
/// How far beyond its picture a button must still catch a finger, and how far it must where no neighbour is nearer.
constexpr float kWobble = 2;
constexpr float kReach = 8;

// Clamping moves the point to the nearest spot of the area, so a point inside has distance 0. One
// that is 3 to the right of the area and 4 above it has distance 5.
float DistanceTo(const Rect& area, Vec2 point) {
    return Distance(Clamp(point, {area.x, area.y}, {area.x + area.width, area.y + area.height}), point);
}

/// The things that a finger must hit on one screen: each picture, and the button that it belongs to. A button's lip is
/// below its face.
struct Targets {
    // The picture comes first and the button second. Neither is owned, so the page must stay alive
    // until the check has run.
    std::vector<std::pair<Object*, Object*>> pairs;

    void Add(Object& button) { pairs.emplace_back(&button, &button); }
    void Add(Object& picture, Object& button) { pairs.emplace_back(&picture, &button); }

    // The page has to be open and laid out by now, since both the areas and the hits are taken
    // from its present state.
    void ExpectFingerSized() const {
        std::vector<Rect> pictures;
        for (const auto& [picture, button] : pairs) {
            SCOPED_TRACE(picture->Path());
            const Rect area = RectOf(*picture).WorldArea();
            EXPECT_GE(area.width, kFinger * kUnit);
            // With the lip the height must be 96 + 10 = 106 canvas units, or 1.06 in the world.
            EXPECT_GE(area.height, (kFinger + kLip) * kUnit);
            for (const Vec2 side : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                // Probes the middle of each edge, 2 canvas units outside the picture. There the
                // button itself has to answer, whatever is next to it.
                const Vec2 rim = area.Centre() + side * (area.Size() / 2 + Vec2{kWobble, kWobble} * kUnit);
                EXPECT_EQ(Service<Canvases>().HitAt(WorldToScreen(rim)), button) << side.x << " " << side.y;

                // Further out it may fall to a neighbour, but only to a button nearer than this one.
                const Vec2 beside = area.Centre() + side * (area.Size() / 2 + Vec2{kReach, kReach} * kUnit);
                Object* hit = Service<Canvases>().HitAt(WorldToScreen(beside));
                if (hit == button) continue;
                // Nothing hit at all is a failure, and so is something that can't be pressed or
                // that is 8 units or more from the point.
                EXPECT_TRUE(hit && hit->TryGet<Pressable>() &&
                            DistanceTo(RectOf(*hit).WorldArea(), beside) < kReach * kUnit)
                    << (hit ? hit->Path() : "nothing") << " takes a tap " << kReach << " beside, at " << side.x << " "
                    << side.y;
            }
            // Compares with the pictures before this one only, so each pair is checked once.
            // Adding the area first would make it overlap itself.
            for (const Rect& other : pictures) EXPECT_FALSE(area.Overlaps(other)) << "touches its neighbour";
            pictures.push_back(area);
        }
    }
};

class FingerTargets : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // Built anew for each test and size from the parameter, width first.
    Visit run{{.width = GetParam().first, .height = GetParam().second}};
};

TEST_P(FingerTargets, TheClipboardAndTheOrders) {
    // The truck must be chosen first, as the level counted up next depends on it. At level 4 the
    // orders 1 to 3 have rows to check.
    GameData::Instance().gameType = "cake";
    while (GameData::Instance().GetGameLevel() < 4) GameData::Instance().SetNextGameLevel();
    run.Enter("demandscene");
    ASSERT_TRUE(run.AdvanceUntil([&] { return run.Shows("starNum/StarBtn"); }));
    Targets counter;
    counter.Add(run.At("starNum/StarBtn"));
    counter.ExpectFingerSized();

    run.Touch("starNum/StarBtn");
    // A separate set, because the clipboard's button belongs to the page before and would be
    // measured under the open list.
    Targets rows;
    for (const char* level : {"1", "2", "3"}) rows.Add(run.At(std::string("Order/level/Viewport/Content/") + level));
    rows.ExpectFingerSized();
}

TEST_P(FingerTargets, TheLanguagesAndTheGatesKeys) {
    run.Enter("start");
    run.Advance(1);
    UIManager::Instance().ShowGameSetting(&run.UiRoot());
    run.Touch("GameSetting/setting/setting/btn_chooselanguage");
    Targets languages;
    for (Object* key : run.At("GameSetting/setting/setting/chooseLanguage").Children()) languages.Add(*key);
    languages.ExpectFingerSized();
    // The settings have to be closed, or they would lie over the button touched next.
    run.Touch("GameSetting/setting/btn_quit");

    // In child mode this button brings up the gate, whose keys are measured here.
    GameManager::Instance()->isChild = true;
    run.Touch("EvaluteBtn");
    Targets keys;
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "delete", "check"}) {
        keys.Add(Gate()->Child(std::string("number/btn_") + key));
    }
    keys.ExpectFingerSized();
}

TEST_P(FingerTargets, TheDownloadPills) {
    run.Enter("start");
    // Outside child mode the button opens the panel without the gate.
    GameManager::Instance()->isChild = false;
    run.Touch("MoreGames/btn_more");
    Targets pills;
    for (Object* cell : run.At("MoreGames/more").Get<UiScroll>("Rect").content->Children()) {
        // The pill is only a picture. The button that catches its taps is another child of the
        // cell, so the two are given separately.
        pills.Add(cell->Child("bg_download"), cell->Child("btn_more"));
    }
    // Without any cell the check would loop over nothing and pass.
    ASSERT_FALSE(pills.pairs.empty());
    pills.ExpectFingerSized();
}

TEST_P(FingerTargets, TheKitchensRetryAndWayOut) {
    run.Enter("cake");
    ASSERT_TRUE(run.AdvanceUntil([&] { return run.Shows("CommonUI/QuitBtn"); }));
    Targets buttons;
    for (const char* name : {"CommonUI/RefreshBtn", "CommonUI/QuitBtn"}) buttons.Add(run.At(name));
    buttons.ExpectFingerSized();
}

// The generator names the cases after their size, such as 768x1024.
INSTANTIATE_TEST_SUITE_P(Screens, FingerTargets, testing::Values(std::pair{768, 1024}, std::pair{540, 1200}),
                         [](const auto& info) { return Text(info.param.first, "x", info.param.second); });

}  // namespace
}  // namespace hall
