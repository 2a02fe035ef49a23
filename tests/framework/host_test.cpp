/*
 * Tests the bridge between the game and its host: requests go out as named calls, and answers come
 * back as messages that wait for the next frame. With a FakeHost the calls are recorded; without
 * one the bridge must stay silent.
 */
#include <gmock/gmock.h>

#include "framework/platform/host/ads_interface.h"
#include "framework/platform/host/plugin_manager.h"
#include "harness/test_run.h"
#include "support/fake_host.h"

namespace hall {
namespace {

using namespace testing;

TEST(Host, PermissionIsAskedForByNameAndAnsweredByMessage) {
    TestRun run;
    FakeHost& host = FakeHost::Install();
    PluginManager& bridge = PluginManager::Instance();
    bridge.RequestPermission();
    host.AnswerPermission(true);  // Nobody listens yet.
    // Delivers the answer while no listener is set, so it is dropped and does not turn up among
    // the answers below.
    run.Step();

    std::vector<bool> answers;
    bridge.OnPermissionAction = {&bridge, [&answers](bool granted) { answers.push_back(granted); }};
    bridge.RequestPermission();
    host.AnswerPermission(false);
    host.AnswerPermission(true);
    EXPECT_THAT(answers, IsEmpty());
    run.Step();
    EXPECT_THAT(answers, ElementsAre(false, true));

    const char* request = "PermissionHelper.requestRuntimePermissionsForApp(100, 8388608L)";
    EXPECT_THAT(host.calls, ElementsAre("PermissionHelper.setReceiverObjectName([PluginManager])", request, request));
}

TEST(Host, OffAndroidThereAreNoIdentifiersAndNoAnswers) {
    TestRun run;
    PluginManager& bridge = PluginManager::Instance();
    // Fails the test if any answer arrives in the frames that follow.
    bridge.OnPermissionAction = {&bridge, [](bool) { ADD_FAILURE(); }};
    bridge.RequestPermission();
    bridge.QuitGame();
    run.Step(2);
    EXPECT_EQ(AdsInterface::Instance().GetGoogleRewardID(), "");
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

TEST(Host, ASecondBridgeRemovesItself) {
    TestRun run;
    const PluginManager& first = PluginManager::Instance();
    // Built after Instance has supplied the first bridge, which makes this one the duplicate. The
    // Ref empties once its object has been destroyed.
    const Ref<Object> second = run.Build(R"({"PluginManager": {}})");
    run.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&PluginManager::Instance(), &first);
}

}  // namespace
}  // namespace hall
