/*
 * Runs the game against a server on the loopback address and checks how the list of further games
 * and its pictures are fetched, stored and shown. Publish sets what the server offers, Play starts
 * the game anew on the same data folder and waits for the downloads, and the tests then look at
 * the panel, the files, the recorded version and the requests. The folder and the server outlive
 * each start, so one test can follow a cache over several runs. The tests at the end use the start
 * scene without this server and check the icon and the gate for children.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>

#include "engine/system/errands.h"
#include "engine/system/files.h"
#include "engine/system/web.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "framework/build_settings.h"
#include "framework/hosting/game_manager.h"
#include "framework/popups/ui_manager.h"
#include "screens/more_games/downloader.h"
#include "screens/more_games/panel.h"
#include "screens/visit.h"
#include "support/hostile_pictures.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/scripted_adverts.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using Names = std::vector<std::string>;

const std::string kList = "/MoreGame/test2.php";
const std::string kPictures = "/MoreGame/MoreImage/";
// The games of the built-in list, shown when neither the server nor the cache gives a usable one.
const Names kSamples{"sample1", "sample2", "sample3"};

// The version goes in without quotes, so a caller can pass "[2]" to get a value of the wrong type.
// The download path holds &, = and a space, which have to be escaped later in the store link.
std::string ListOf(const std::string& version, const Names& ids) {
    std::string list;
    for (const std::string& id : ids) {
        list += Text(list.empty() ? "" : ",", R"({"Version": )", version, R"(, "mainID": ")", id,
                     R"(", "EnglishInfo": "Fun", "ChineseInfo": "好玩", "DownLoadPath": "com.x&y=)", id, R"( z"})");
    }
    return "[" + list + "]";
}

// The red value is the version in these tests, so a file's bytes tell which version it came from.
std::string Png(uint8_t red, PixelSize size = {8, 8}) {
    return Image(size.width, size.height, {red, 0, 0, 255}).EncodePng();
}

moreController& Panel() { return TheOne<moreController>(); }

Names GamesShown() {
    Names names;
    for (const Object* cell : Panel().currentContent->Children()) names.push_back(cell->name);
    return names;
}

class MoreGames : public testing::Test {
protected:
    // Serves the list and two pictures for each id, which makes 1 + 2 * 2 = 5 requests for two
    // games. Publishing again also replaces any reply that a test has spoilt for the same paths.
    void Publish(int version, const Names& ids, PixelSize logo = {8, 8}, PixelSize background = {8, 8}) {
        server.Serve(kList, {.body = ListOf(Text(version), ids)});
        for (const auto& [kind, size] : {std::pair{"logo", logo}, {"bg", background}}) {
            const std::string picture = Png(version, size);
            for (const std::string& id : ids) {
                server.Serve(Text(kPictures, kind, "_googleplay/", id, ".png"), {.body = picture});
            }
        }
    }

    /// Starts the game anew on the same data folder.
    void Launch(TestOptions options = {}) {
        // Settings and cached files live in this folder, which is why a new start finds what the
        // last one stored.
        options.dataFolder = folder.Path();
        run.reset();
        run.emplace(options);
        // Has to be set before Launch, which begins asking the server.
        BuildSettings::Instance().moreGamesServer = server.Url();
        run->Launch();
        run->Step(2);
    }

    /// The same, and on to the start screen once the server has had its say. Gives the warnings on the way.
    Names Play(const TestOptions& options = {}) {
        Launch(options);
        // The list must be in before the pictures can be asked for, hence two rounds of waiting.
        // The wait after the scene change is for reading the cache.
        for (const char* round : {"list", "pictures"}) EXPECT_TRUE(AwaitWeb(*run)) << round;
        EXPECT_TRUE(run->AwaitScene("start"));
        EXPECT_TRUE(AwaitWeb(*run)) << "the cached pictures";
        return std::exchange(run->log.warnings, {});
    }

    void OpenPanel() {
        run->Touch("MoreGames/btn_more");
        // In child mode the button brings up the gate first, and these keys get past it.
        Type(*run, "1990=");
    }

    ScratchFolder folder;
    LoopbackServer server;
    // Declared last and so destroyed first: the game ends while its folder and its server still
    // exist.
    std::optional<Visit> run;
};

TEST_F(MoreGames, FetchesAVersionOnceAndShowsItFromTheCache) {
    Publish(1, {"a", "b.2"});
    EXPECT_THAT(Play(), IsEmpty());
    EXPECT_THAT(GamesShown(), ElementsAre("a", "b.2"));
    EXPECT_EQ(server.Requests().front(), kList + "?platform=googleplay");
    // A picture this small is stored byte for byte as it was served.
    EXPECT_EQ(ReadFile(folder / "MoreImage/bg/a.png"), Png(1));

    Play();
    EXPECT_TRUE(moreInfo::instance()->isFinishUpdate);
    // The first start made 5 requests, and the second asked for the list alone, as its version was
    // already stored.
    EXPECT_THAT(server.Requests(), SizeIs(5 + 1));

    Publish(2, {"c"});
    // An object whose members are the games is accepted as well as an array.
    server.Serve(kList, {.body = R"( {"first": )" + Json::Parse(ListOf("2", {"c"}))[size_t{0}].Dump() + "}"});
    Play();
    EXPECT_THAT(GamesShown(), ElementsAre("c"));
    EXPECT_EQ(Settings().GetString("MoreVersion"), "2");
}

TEST_F(MoreGames, ABadReplyLeavesTheOldCacheWhole) {
    const std::string logo = kPictures + "logo_googleplay/b.png";
    const std::string background = kPictures + "bg_googleplay/b.png";
    // One spoilt reply for each case. Among the lists are failed, empty, cut off and wrongly typed
    // ones, ids that are no plain file names, 101 games and a list that is too long. Among the
    // pictures are missing and cut off ones, one without a stated length, sides of 2049 pixels,
    // too many bytes for the size, and other forms that are refused.
    const std::pair<std::string, LoopbackServer::Reply> cases[] = {
        {kList, {.status = 500}},
        {kList, {.body = ""}},
        {kList, {.body = "[]"}},
        {kList, {.body = R"([{"Version": 2, "mainID)"}},
        {kList, {.body = "[1, 2]"}},
        {kList, {.body = ListOf("[2]", {"a"})}},
        {kList, {.body = ListOf("2", {"a", "../../b"})}},
        {kList, {.body = ListOf("2", {".."})}},
        {kList, {.body = ListOf("2", {"b?x"})}},
        {kList, {.body = ListOf("2", Names(101, "a"))}},
        {kList, {.body = ListOf("2", {"a"}) + std::string(kMostListBytes, ' '), .chunked = true}},
        {logo, {.status = 404}},
        {logo, {.body = Png(2).substr(0, 40)}},
        {logo, {.body = Png(2), .chunked = true}},
        {logo, {.body = Png(2, {2049, 8})}},
        {background, {.body = Png(2, {8, 2049})}},
        {logo, {.body = Png(2) + std::string(MostPngBytes(kLargestPicture), '\0')}},
        {logo, {.body = Png(2) + std::string(100'000, '\0')}},
        {logo, {.body = JpegWithScans({8, 8}, 0)}},
        {background, {.body = PngWithLongImageData({8, 8}, 100'000)}},
        {logo, {.body = PngWithTextChunks({8, 8}, 100, 1 << 20)}},
    };
    // The good cache that each case has to leave as it is.
    Publish(1, {"a"});
    Play();
    int version = 1;
    for (const auto& [path, reply] : cases) {
        SCOPED_TRACE(path + ": " + reply.body.substr(0, 80));
        // A new version each time, so that none of its pictures came in an earlier run.
        Publish(++version, {"a", "b"});
        // Must follow Publish, which would otherwise put the good reply back.
        server.Serve(path, reply);
        const size_t asked = server.Requests().size();
        // Exactly one warning, however many steps the failure cuts short.
        EXPECT_THAT(Play(), SizeIs(1));
        // A bad list stops everything after 1 request. A bad picture still lets the others be
        // fetched, so the list and 4 pictures make 5.
        EXPECT_THAT(server.Requests(), SizeIs(asked + (path == kList ? 1 : 5)));
        EXPECT_THAT(GamesShown(), ElementsAre("a"));
        // One bad picture rejects the whole new version, so the good new picture of "a" must not
        // have replaced the old file.
        EXPECT_EQ(ReadFile(folder / "MoreImage/logo/a.png"), Png(1));
        EXPECT_EQ(Settings().GetString("MoreVersion"), "1");
    }
}

TEST_F(MoreGames, TakesAStoresSizesOfPictureAndDecodesThemOffTheMainThread) {
    Names ids;
    for (int game = 0; game < 10; ++game) ids.push_back(Text("game", game));
    Publish(1, ids, {512, 512}, {1024, 500});
    for (const char* from : {"the server", "the cache"}) {
        SCOPED_TRACE(from);
        // The count for this thread must stay the same over a whole start, both when the pictures
        // are fetched and when they come from the cache.
        const int decodedHere = Image::DecodedOnThisThread();
        EXPECT_THAT(Play(), IsEmpty());
        EXPECT_EQ(Image::DecodedOnThisThread(), decodedHere);
    }
    EXPECT_EQ(GamesShown(), ids);
    // Kept at twice the size of the cell, in the picture's shape.
    EXPECT_EQ(Panel().allSprite.back()->size, Vec2(216, 216));
    // At a height of 424 the background of 1024 by 500 gets a width of 1024 * 424 / 500 = 868.35,
    // so 868.
    EXPECT_EQ(Panel().currentContent->Get<UiImage>("game9/bg_game").sprite->size, Vec2(868, 424));
    // The file is stored at the reduced size too, not just the sprite in memory.
    EXPECT_EQ(Image::DecodePng(ReadFile(folder / "MoreImage/bg/game0.png").value())->Width(), 868);

    // An earlier build kept the server's files as they came.
    folder.Write("MoreImage/logo/game9.png", Png(1, {512, 512}));
    // With the list refused, the start has to use the cache, where the large file is now waiting.
    // It is brought down to size on loading.
    server.Serve(kList, {.status = 500});
    EXPECT_THAT(Play(), SizeIs(1));
    EXPECT_EQ(GamesShown(), ids);
    EXPECT_EQ(Panel().allSprite.back()->size, Vec2(216, 216));
}

TEST_F(MoreGames, AStoredVersionKeepsThePicturesOfItsListAndNoOthers) {
    Publish(1, {"a", "b"});
    Play();
    // Drops "a", keeps "b" and adds "c", so the folders must lose one file and gain one.
    Publish(2, {"b", "c"});
    Play();
    EXPECT_THAT(GamesShown(), ElementsAre("b", "c"));
    for (const char* kind : {"logo", "bg"}) {
        Names files;
        for (const auto& file : std::filesystem::directory_iterator(folder / "MoreImage/" + kind)) {
            files.push_back(file.path().filename());
        }
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::ranges::sort(files);
        EXPECT_THAT(files, ElementsAre("b.png", "c.png")) << kind;
    }
    // The folder called "next" must be gone once the new version is in place.
    EXPECT_FALSE(std::filesystem::exists(folder / "MoreImage/next"));
}

TEST_F(MoreGames, PicturesThatCameAreNotFetchedAgainForTheSameVersion) {
    Publish(2, {"a", "b"});
    server.Serve(kPictures + "logo_googleplay/b.png", {.status = 404});
    Play();
    // With one of the four pictures missing the version is not recorded, so the next start tries
    // again.
    EXPECT_EQ(Settings().GetString("MoreVersion"), "");
    Publish(2, {"a", "b"});
    const size_t asked = server.Requests().size();
    EXPECT_THAT(Play(), IsEmpty());
    const Names requests = server.Requests();
    // Three pictures were kept from the failed attempt. Only the list and the missing one are
    // asked for.
    EXPECT_THAT(Names(requests.begin() + static_cast<ptrdiff_t>(asked), requests.end()),
                ElementsAre(kList + "?platform=googleplay", kPictures + "logo_googleplay/b.png"));
    EXPECT_THAT(GamesShown(), ElementsAre("a", "b"));
    EXPECT_EQ(Settings().GetString("MoreVersion"), "2");

    // Those of another version are fetched anew.
    Publish(3, {"a", "b"});
    server.Serve(kPictures + "logo_googleplay/b.png", {.status = 404});
    Play();
    Publish(4, {"a", "b"});
    const size_t before = server.Requests().size();
    Play();
    // The pictures that came for version 3 don't count for version 4, so all 4 are fetched again
    // besides the list.
    EXPECT_THAT(server.Requests(), SizeIs(before + 5));
}

TEST_F(MoreGames, TheGameEndsWithoutWaitingForThePictureUnderWay) {
    Publish(1, {"a"});
    Launch();
    // Whatever the worker does, a slow disk or a costly picture, it may not hold up the end of the game.
    std::promise<void> release;
    // Shared with the errand, which may still write to it after this test has returned.
    auto hasEnded = std::make_shared<std::atomic<bool>>(false);
    // Keeps the worker busy until it is released, with a limit of 10 seconds so that a failure
    // can't block the run for good.
    const Errand<bool> errand = RunErrand([released = release.get_future().share(), hasEnded] {
        released.wait_for(std::chrono::seconds(10));
        return *hasEnded = true;
    });
    run.reset();
    // Still false, so the game has ended while the errand was waiting and not after it.
    EXPECT_FALSE(*hasEnded);
    release.set_value();
}

TEST_F(MoreGames, ADamagedCacheGivesWayToTheBuiltInListAndIsFetchedAgain) {
    Publish(1, {"a"});
    Play();
    for (const std::string file : {"more_googleplay.txt", "MoreImage/bg/a.png"}) {
        for (const bool missing : {true, false}) {
            // Writes the file in either case, so there is one to remove when the case is about a
            // missing file. The text is neither complete JSON nor a picture.
            folder.Write(file, "[{");
            if (missing) std::filesystem::remove(folder / file);
            // With the server failing too, only the built-in list is left.
            server.Serve(kList, {.status = 500});
            Play();
            EXPECT_EQ(GamesShown(), kSamples) << file;
            // The same version as the one recorded. It has to be fetched again all the same,
            // because the cache behind that record is damaged.
            Publish(1, {"a"});
            Play();
            EXPECT_THAT(GamesShown(), ElementsAre("a")) << file;
        }
    }
}

TEST_F(MoreGames, AVersionIsNotRecordedUnlessItsListIsStored) {
    // This makes a folder with the name of the list file, so the list can't be written there.
    folder.Write("more_googleplay.txt/in the way", "");
    Publish(1, {"a"});
    Play();
    EXPECT_TRUE(run->log.Has("can't be written"));
    // Had the version been recorded, later starts would take the list for stored and not fetch it.
    EXPECT_EQ(Settings().GetString("MoreVersion"), "");
}

TEST_F(MoreGames, ASilentServerHoldsUpNeitherTheGameNorItsEnd) {
    server.Serve(kList, {.hangs = true});
    const auto began = std::chrono::steady_clock::now();
    Launch();
    // The start scene has to come although the request is still open, and it shows the built-in
    // games.
    ASSERT_TRUE(run->AwaitScene("start"));
    EXPECT_EQ(GamesShown(), kSamples);
    run.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(15)) << "a request gives up after 20";
}

TEST_F(MoreGames, TheGridFollowsTheWindowAndItsLastGameLeadsToTheStore) {
    Publish(1, {"a", "b", "c", "d", "e", "f", "g"});
    for (const bool wide : {false, true}) {
        // The language changes along with the width, so both the texts and both layouts are
        // covered in two starts.
        Play({.language = wide ? "ChineseTraditional" : "German", .width = wide ? 1600 : 768});
        OpenPanel();
        Object& grid = *Panel().currentContent;
        EXPECT_EQ(RectOf(grid).Size(), (wide ? Vec2{2120, 819} : Vec2{984, 1800}));
        // The grid scrolls sideways in the wide window and upwards in the narrow one. Along that
        // axis its position is half its length: 2120 / 2 = 1060, and 1800 / 2 = 900 downwards.
        EXPECT_NEAR(RectOf(grid).AnchoredPosition().x, wide ? 1060 : 25, 0.1);
        EXPECT_NEAR(RectOf(grid).AnchoredPosition().y, wide ? 0 : -900, 0.1);
        EXPECT_EQ(grid.Get<UiText>("g/txt_info").text, wide ? "好玩" : "Fun");
        EXPECT_EQ(grid.Get<UiText>("g/bg_download/txt_download").text, wide ? "下载" : "Download");

        // Two swipes bring the last cell into view, and the pause after them lets the grid come to
        // rest before the touch.
        for (int swipe = 0; swipe < 2; ++swipe) run->Drag({700, 100}, wide ? Vec2{100, 100} : Vec2{700, 800});
        run->Advance(1);
        run->Touch(grid.Child("g/bg_download"));
        // The &, = and space of the path arrive as %26, %3D and %20, so the whole path remains the
        // value of id.
        EXPECT_THAT(run->device.links, ElementsAre(EndsWith("/store/apps/details?id=com.x%26y%3Dg%20z")));
    }
}

TEST(MoreGamesIcon, FlipsThroughTheLogosAndOpensThePanelInPlaceOfTheBanner) {
    Visit run;
    const ScriptedAdverts& adverts = ScriptedAdverts::Install();
    run.Enter("start");
    GameManager::Instance()->isChild = false;
    // The icon starts with a picture of its own, goes on with the second sample and comes round to
    // the first. Each one has given way to the next after 3.2 seconds.
    for (const char* logo : {"space", "sample2", "sample3", "sample1"}) {
        EXPECT_EQ(run.At("MoreGames/btn_more").Get<UiImage>().sprite->name, logo);
        run.Advance(3.2F);
    }
    run.Touch("MoreGames/btn_more");
    EXPECT_TRUE(run.Shows("MoreGames/more"));
    // The banner is hidden only while the panel is open and comes back when it is closed.
    EXPECT_FALSE(adverts.IsBannerVisible());
    run.ExpectAllWordsFit();
    run.Touch("MoreGames/more/btn_quit");
    EXPECT_FALSE(run.Shows("MoreGames/more"));
    EXPECT_TRUE(adverts.IsBannerVisible());
}

TEST(ChildMode, NoButtonLeadsOutOfTheGameWithoutTheGate) {
    Names gated;
    for (const std::string page : {"", "GameSetting", "Evalute"}) {
        // Tries one button in each round, on a game started afresh, since a touch may change the
        // page. The number of buttons is only known once the page is open, so the loop ends when
        // the index has passed the last one.
        for (size_t index = 0;; ++index) {
            Visit run;
            run.Enter("start");
            ASSERT_TRUE(GameManager::Instance()->isChild);
            if (page == "GameSetting") run.Touch("ParentBtn");
            if (page == "Evalute") UIManager::Instance().ShowEvalute(&run.UiRoot());
            run.Advance(0.5F);
            std::vector<Button*> buttons = (page.empty() ? run.UiRoot() : run.At(page)).AllWithin<Button>();
            // Buttons that aren't running are left out, so the index counts only those in use on
            // the page.
            std::erase_if(buttons, [](const Button* button) { return !button->IsRunning(); });
            if (index == buttons.size()) break;

            const std::string name = buttons[index]->Self().name;
            run.Touch(buttons[index]->Self());
            if (Gate()) {
                gated.push_back(name);
                // Types an answer that must not open the gate, so neither a link nor the panel may
                // follow.
                Type(run, "2020=x");
            }
            EXPECT_THAT(run.device.links, IsEmpty()) << name;
            const moreController* panel = Service<Scene>().Find<moreController>();
            EXPECT_FALSE(panel && panel->Child("more").IsActive()) << name;
        }
    }
    // The names come in the order of the pages: two from the start screen, three from the settings
    // and one from the rating page. A new button that leads out has to be added here.
    EXPECT_THAT(gated, ElementsAre("EvaluteBtn", "btn_more", "btn_evaluation", "btn_serviceTerms", "btn_privacypolicy",
                                   "bg_yes"));
}

}  // namespace
}  // namespace hall
