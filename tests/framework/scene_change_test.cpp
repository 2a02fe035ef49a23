/*
 * Runs changes of scene on packaged data that the tests shape themselves, then looks at the
 * sprites, templates and warnings that result. The index has to be written before the services
 * start, whereas a scene's own archives are read at the change and can be damaged in between. An
 * unknown scene leaves the screen alone, and one that fails to load leads back to start. Damage to
 * the index, the common set or start itself ends the game through ExitRequest.
 */
#include "engine/system/files.h"
#include "framework/packaged_fixture.h"
#include "framework/resources/resoureces_searcher.h"
#include "support/altered_data.h"

namespace hall {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using SceneChange = PackagedFixture;

std::string PageOf(std::string_view sprite) {
    const SpritePtr found = ResourecesSearcher::Instance().GetSprite(sprite);
    return found ? found->texture->Name() : "none";
}

TEST_F(SceneChange, LooksInTheCommonAtlasesFirstAndThenInTheOrderOfLoading) {
    data.WriteAtlas("Atlas/extraatlas.ab", "Extra", {"straw"});
    data.WriteAtlas("oddatlas.ab", "misnamed", {"cup", "straw", "lid"});
    data.List("tea", {"cakeatlas.ab", "oddatlas.ab"});
    run.StartServices();
    Manager().ChangeScene("tea", false, false, {"Extra"});
    ASSERT_TRUE(run.AwaitScene("tea"));

    // A plain name is sought in the common atlas first, and the scene's atlases follow in listed
    // order, so cup comes from Cake and not from misnamed. The extra atlas goes before them, as
    // straw shows. A named folder limits the search: Common/cup finds nothing although Cake has a
    // cup.
    for (const auto& [name, page] : {std::pair{"coin", "common"},
                                     {"Common/coin", "common"},
                                     {"Cake/coin", "Cake"},
                                     {"cup", "Cake"},
                                     {"/cup", "misnamed"},
                                     {"lid", "misnamed"},
                                     {"straw", "Extra"},
                                     {"Common/cup", "none"}}) {
        EXPECT_EQ(PageOf(name), page) << name;
    }
    // The scene has neither of a screen's roots.
    EXPECT_THAT(run.log.warnings,
                testing::ElementsAre(HasSubstr("找不到UI"), HasSubstr("找不到Game"), "未找到Common/cup资源"));
    EXPECT_TRUE(ResourecesSearcher::Instance().GetTexture2D("Cake"));

    // The extra atlas was for that one change.
    run.Enter("tea");
    EXPECT_EQ(PageOf("straw"), "misnamed");
}

TEST_F(SceneChange, FreesTheOldScenesAssetsAndKeepsTheCommonOnes) {
    run.Enter("cake");
    const std::weak_ptr<const Texture> page = Manager().GetTexture2D("Cake");
    EXPECT_TRUE(Manager().GetObject("spoon"));

    run.Enter("start");
    EXPECT_TRUE(page.expired());
    EXPECT_FALSE(Manager().GetObject("spoon"));
    EXPECT_TRUE(Manager().GetCommonObject("popup"));
    // The scene start has a template UI, but a common lookup does not reach it.
    EXPECT_FALSE(Manager().GetCommonObject("UI"));
    EXPECT_TRUE(run.log.Has("找不到Common中UI"));
}

TEST_F(SceneChange, ReadsAnUnusualIndex) {
    // Both words occur in each of these two file names, and the ending decides: an atlas here,
    // templates in the next.
    data.WriteAtlas("a/prefabsatlas.ab", "prefabs", {"both"});
    data.WriteTemplates("b/atlasprefabs.ab", {"tray"});
    // List encrypts its paths, but plain ones are read too. A scene without archives, like bare,
    // can be entered, and its second mention only brings a warning; late, without archives on the
    // last line, is not found.
    data.WriteIndex("Common commonatlas.ab a/prefabsatlas.ab\n\n skipped\nbare\nmixed b/atlasprefabs.ab\nbare\nlate\n");
    run.Enter("bare");
    EXPECT_EQ(PageOf("Common/both"), "prefabs");
    run.Enter("mixed");
    EXPECT_TRUE(Manager().GetObject("tray"));

    EXPECT_THAT(run.log.warnings, Contains(HasSubstr("SceneInfor.txt names the scene bare twice")));
    Manager().ChangeScene("late", false, false);
    EXPECT_TRUE(run.log.Has("late 未找到对应场景"));
}

TEST_F(SceneChange, AnUnknownOrGarbledSceneLeavesTheScreenAsItIs) {
    data.List("stew", {"cakeatlas.ab", "cakepr#f@bs.ab"});
    run.Enter("cake");
    // Emptied here so that the list checked later holds just the warnings of the two refused
    // changes.
    EXPECT_THAT(std::exchange(run.log.warnings, {}),
                Contains(AllOf(HasSubstr("SceneInfor.txt is garbled"), EndsWith("stew lists cakepr#f@bs.ab"))));
    const Ref<Object> screen = run.UiRoot();
    for (const char* scene : {"soup", "stew"}) Manager().ChangeScene(scene, true, false);
    run.Advance(1);
    EXPECT_TRUE(screen);
    EXPECT_EQ(PageOf("cup"), "Cake");
    EXPECT_THAT(run.log.warnings, testing::ElementsAre("soup 未找到对应场景", "stew 未找到对应场景"));
    run.Enter("start");
}

TEST_F(SceneChange, ASecondRequestDuringAChangeIsIgnored) {
    run.Enter("start");
    Manager().ChangeScene("cake", true, false);
    // Ignored without a warning, both at once and two seconds in; otherwise the run would not
    // arrive in cake.
    Manager().ChangeScene("start", true, false);
    run.Advance(2);  // the archives are in, and the count-down still runs
    Manager().ChangeScene("start", false, false);
    EXPECT_TRUE(run.AwaitScene("cake"));
    EXPECT_THAT(run.log.warnings, IsEmpty());
}

TEST_F(SceneChange, ADamagedArchiveLeadsBackToTheStartScreen) {
    const std::string sound = ReadFile(data.folder / "AssetBundle/cakeatlas.ab").value();
    std::string garbled = sound;
    // Offset 5 lies behind the four bytes of the mark, so the page still begins as it should and
    // just its contents are damaged. The archive keeps its length.
    garbled[garbled.find("\x28\xb5\x2f\xfd") + 5] ^= 1;  // in the page, which begins so
    run.StartServices();

    for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() - 30), garbled}) {
        data.folder.Write("AssetBundle/cakeatlas.ab", bytes);
        run.log.warnings.clear();
        Manager().ChangeScene("cake", true, false);
        ASSERT_TRUE(run.AwaitScene("start"));
        EXPECT_THAT(run.log.warnings, Contains(HasSubstr("cakeatlas.ab is damaged")));
        // The template archive of cake is intact, yet its templates are not kept: one damaged
        // archive undoes the whole change.
        EXPECT_FALSE(Manager().GetObject("spoon"));
    }
    EXPECT_FALSE(Service<ExitRequest>().status);
}

TEST_F(SceneChange, TwoTemplatesOfOneNameAreAFaultOfTheScene) {
    // Both archives hold UI and Game, so the scene would get two templates of each name.
    data.List("twins", {"cakeprefabs.ab", "startprefabs.ab"});
    run.StartServices();
    Manager().ChangeScene("twins", true, false);
    EXPECT_TRUE(run.AwaitScene("start"));
    EXPECT_TRUE(run.log.Has("a second template named UI"));
}

TEST_F(SceneChange, AnArchiveCanComeThroughAWebRequest) {
    run.StartServices();
    std::vector<ArchivePtr> opened;
    for (const char* path : {"cakeatlas.ab", "noatlas.ab"}) {
        Manager().StartRoutine(ResourcesManager::LoadArchiveByRequest(path, [&](auto one) { opened.push_back(one); }));
    }
    run.Step(3);
    // The callback runs for the archive that opened; the missing one just leaves a warning.
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0]->FindSprite("cup"));
    EXPECT_THAT(run.log.warnings, Contains(HasSubstr("noatlas.ab")));
}

TEST(StartUp, EndsWithAMessageWhenWhatItCannotDoWithoutIsDamaged) {
    for (const std::string file :
         {"SceneInfor/SceneInfor.txt", "commonatlas.ab", "commonprefabs.ab", "startprefabs.ab"}) {
        const PackagedData data;
        data.folder.Write("AssetBundle/" + file, "Common Zm9v\n");
        TestRun run;
        // Replaces the resources in the current services, so it comes after the run is set up and
        // before anything is read.
        data.Install();
        Service<Resources>().LoadTemplate("Services")->Instantiate();
        run.Step(5);
        ResourcesManager::Instance()->ChangeScene("start", false, false);
        run.Step(5);
        // Other failed changes lead back to start, so damage there or in the common set leaves no
        // screen to fall back on.
        EXPECT_EQ(Service<ExitRequest>().status, EXIT_FAILURE) << file;
        EXPECT_THAT(run.log.warnings, Contains(HasSubstr(file)));
        EXPECT_THAT(run.log.warnings, Contains(HasSubstr("The game can't")));
    }
}

TEST(StartUp, EndsWithALineWhenTheSceneOfEveryScreenIsDamaged) {
    const std::pair<std::string, std::string> damages[] = {
        {"Resources/Scenes/First.json", "{\"children\": ["},
        // The controller that puts up each screen is misspelt.
        {"Resources/Scenes/GameScene.json", "\"GameControler\""},
    };
    for (const auto& [file, damage] : damages) {
        AlteredData data;
        std::string text = AlteredData::Real(file);
        const size_t controller = text.find("\"GameController\"");
        // In a file with the controller's name that word alone is replaced: 14 letters and 2
        // quotes make the 16 characters. A file without it is overwritten whole with the cut-off
        // text.
        data.Write(file, controller == std::string::npos ? damage : text.replace(controller, 16, damage));
        TestRun run;
        data.Install();
        run.Launch();
        EXPECT_TRUE(run.AdvanceUntil([] { return Service<ExitRequest>().status == EXIT_FAILURE; }, 10)) << file;
        EXPECT_THAT(run.log.warnings, Contains(HasSubstr("The game can't go on"))) << file;
    }
}

TEST(ScreenWake, AScreenThatDoesNotComeUpLeadsBackToTheStartScreen) {
    TestRun run;
    run.Enter("start");
    // The next "GameScene" has no controller to put up the screen.
    auto& source = Service<Scene>().sceneSource;
    // The lambda keeps a copy of the former source, which it replaces. The exchange is reached for
    // the game scene alone and yields true once, so the first such request gets Stage and the way
    // back to start gets the real scene.
    source = [usual = source, broken = true](const std::string& name) mutable {
        return usual(name == kGameScene && std::exchange(broken, false) ? "Stage" : name);
    };
    ResourcesManager::Instance()->ChangeScene("cake", true, false);
    EXPECT_TRUE(run.AwaitScene("start"));
    EXPECT_THAT(run.log.warnings, ElementsAre("The screen cake did not come up: back to start"));
    EXPECT_FALSE(Service<ExitRequest>().status);
}

}  // namespace
}  // namespace hall
