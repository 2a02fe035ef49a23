/*
 * Tests how a screen's UI root and world root are put up, adopted and linked, and how GameManager
 * reacts to touches, focus changes and a remote switch. The Hosting tests share the packaged
 * fixture and walk through screens. The GameManager tests make their own TestRun, and those with a
 * table make one for each case, so settings and services start afresh.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/system/settings_store.h"
#include "framework/build_settings.h"
#include "framework/guidance/tipmanager.h"
#include "framework/hosting/game_container.h"
#include "framework/hosting/game_manager.h"
#include "framework/hosting/ui_container.h"
#include "framework/packaged_fixture.h"
#include "framework/progress/game_data.h"
#include "support/loopback_server.h"
#include "support/matchers.h"

namespace hall {
namespace {

using Hosting = PackagedFixture;

TEST_F(Hosting, PutsUpAndLinksTheTwoRootsOfEachScreen) {
    run.Enter("start");
    const Ref<Object> oldUi = run.UiRoot();
    // The start screen's UI is linked to a world object too, but that object carries no
    // GameContainer.
    EXPECT_EQ(oldUi->Get<UIContainer>().gameContainer->TryGet<GameContainer>(), nullptr);

    run.Enter("cake");
    Object& ui = run.UiRoot();
    Object& world = run.WorldRoot();
    EXPECT_FALSE(oldUi);
    EXPECT_EQ(ui.Path(), "Main Canvas/UI");
    EXPECT_EQ(world.Path(), "Game");
    EXPECT_EQ(ui.Get<UIContainer>().gameContainer, &world);
    EXPECT_EQ(world.Get<GameContainer>().uiContainer, &ui);
    EXPECT_EQ(world.Get<GameContainer>().canvas, ui.Parent());
    EXPECT_THAT(world.Position(), IsNear({0, 0}));
    EXPECT_EQ(world.Rotation(), 0);

    world.SetLocalScale(5);
    // One frame is enough for the world root to return to a scale of 1, whatever was set on it.
    run.Step();
    EXPECT_THAT(world.Scale(), IsNear({1, 1}));
}

TEST_F(Hosting, AdoptsRootsThatAreAlreadyThere) {
    run.EnterEmpty("cake");
    Object& placed = run.Build(R"({"GameController": {}, "children": [
        {"name": "ui", "UIContainer": {}}, {"name": "world", "GameContainer": {}}]})");
    EXPECT_EQ(&run.UiRoot(), placed.Find("ui"));
    EXPECT_EQ(&run.WorldRoot(), placed.Find("world"));
    EXPECT_EQ(Service<Scene>().FindObject("Game"), nullptr);
}

TEST_F(Hosting, ARootWithoutAControllerWarnsAndStaysUnlinked) {
    EXPECT_FALSE(run.Build(R"({"GameContainer": {}})").Get<GameContainer>().canvas);
    // The text asks for GameController to be attached to Main Canvas.
    EXPECT_THAT(run.log.warnings, testing::ElementsAre("GameController请挂载在Main Canvas上"));
}

TEST_F(Hosting, AComponentSingletonIsFoundAndNeverMade) {
    EXPECT_FALSE(ResourcesManager::Instance());
    Object& first = run.Build(R"({"ResourcesManager": {}})");
    EXPECT_EQ(&Manager().Self(), &first);
    Manager().Destroy();
    // The destruction is complete after this frame. Instance must then be empty and later find the
    // second component, with no pointer to the old one kept.
    run.Step();
    EXPECT_FALSE(ResourcesManager::Instance());
    Object& second = run.Build(R"({"ResourcesManager": {}})");
    EXPECT_EQ(&Manager().Self(), &second);
}

TEST(GameManager, HidesTheHandInTheFrameOfAPress) {
    TestRun run;
    run.EnterEmpty("cake");
    // Asks whether any sprite in the scene is running. That identifies the hand only because the
    // screen was entered empty.
    const auto isHandShown = [] {
        return std::ranges::any_of(Service<Scene>().Roots(), [](const Object* root) {
            return std::ranges::any_of(root->AllWithin<SpriteRenderer>(), &Component::IsRunning);
        });
    };
    Tipmanager::Instance().ShowClickTip("bell", {});
    run.Step();
    ASSERT_TRUE(isHandShown());
    run.Press({10, 10});
    // Checked without another Step: the hand must be gone by the time Press returns.
    EXPECT_FALSE(isHandShown());
}

TEST(GameManager, CountsFiveSecondsAwayAsHavingRated) {
    // At 62 s the seconds within the minute are just 2, so this case passes only if the whole time
    // is counted. The unarmed case shows that time alone is not enough.
    for (const auto& [armed, away, rated] : {std::tuple{true, 4, 0}, {true, 5, 1}, {true, 62, 1}, {false, 65, 0}}) {
        TestRun run;
        run.StartServices();
        if (armed) GameManager::Instance()->SetisShowEvalute();
        // The clock jumps before the focus is lost, so the time that counts starts earlier than
        // the loss itself. The rating is then written on return, not on leaving.
        run.clock.Advance(away);
        Service<Input>().QueueFocus(false);
        run.Step();
        EXPECT_EQ(Settings().GetInt("Evalute"), 0);
        Service<Input>().QueueFocus(true);
        run.Step();
        EXPECT_EQ(Settings().GetInt("Evalute"), rated) << away;
    }
}

TEST(GameManager, FollowsTheRemoteAdvertSwitch) {
    const std::pair<const char*, bool> cases[] = {
        {R"([{"ProjectID": "6", "Switch": "1"}, {"ProjectID": 7, "Switch": "0"}, {"ProjectID": "7", "Switch": "1"}] )",
         false},
        {R"([{"ProjectID": "7", "Switch": "1"}])", true},
        {R"([{"ProjectID": "8", "Switch": "0"}])", true},
        {R"([{"ProjectID": "7", "Swi)", true},
        {"<html>", true},
    };
    for (const auto& [reply, shown] : cases) {
        LoopbackServer server;
        server.Serve("/MoreGame/test2.php", {.body = reply});
        TestRun run;
        BuildSettings::Instance().moreGamesServer = server.Url();
        BuildSettings::Instance().projectID = "7";
        run.StartServices();
        GameManager::Instance()->StartRoutine(GameManager::Instance()->SetShowCSJAD());
        ASSERT_TRUE(AwaitWeb(run));
        EXPECT_THAT(server.Requests(), testing::ElementsAre("/MoreGame/test2.php?platform=csj"));
        EXPECT_EQ(GameData::Instance().isShowCSJ, shown) << reply;
    }
}

}  // namespace
}  // namespace hall
