/*
 * Exercises the asset loader against files in a scratch folder. A test writes a file, asks for it
 * by url, type and place, and runs frames until a callback reports success or failure. The loader
 * is a shared instance that remembers loaded assets, failed urls and queued requests, so one
 * request can affect the next. A picture may also lie in a file with .txt added to its name,
 * holding the PNG bytes in reverse. A change of scene releases what is not marked as cached.
 */
#include "framework/loader/res_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "harness/test_run.h"
#include "support/scratch_folder.h"

namespace hall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};

class Loader : public testing::Test {
protected:
    static AssetPtr Ask(std::string url, AssetType type, AssetPath path = AssetPath::PersistentData) {
        return std::make_shared<Asset>(std::move(url), type, path);
    }
    static std::string Png() { return Image(8, 4, kRed).EncodePng(); }
    static std::string ReversedPng() {
        std::string bytes = Png();
        return ResManager::ReverseBytes(bytes);
    }

    /// The loaded asset, or null after a failure.
    AssetPtr Load(const AssetPtr& asset) {
        // Empty means no answer yet, and null a failure; the wait below ends on either answer.
        std::optional<AssetPtr> result;
        ResManager::Instance().LoadAsset(
            asset, [&](auto loaded) { result = loaded; }, [&](auto) { result = nullptr; });
        EXPECT_TRUE(run.AdvanceUntil([&] { return result.has_value(); }, 1)) << asset->url;
        return result.value_or(nullptr);
    }

    // Declared before the run, which gets its path, and so destroyed after it.
    ScratchFolder folder;
    TestRun run{{.dataFolder = folder.Path()}};
};

TEST_F(Loader, LoadsEveryKindFromFiles) {
    folder.Write("art/a.png", Png());
    folder.Write("b.png.txt", ReversedPng());
    folder.Write("cache/note", "hello");
    folder.Write("pop.ogg", Service<Resources>().Read("Sound/Effect/put").value());

    EXPECT_EQ(Load(Ask("art/a.png", AssetType::Sprite))->sprite->name, "a.png");
    EXPECT_EQ(Load(Ask("b.png", AssetType::Texture2D))->texture->Read(), Image(8, 4, kRed));
    // The temporary cache is the folder cache inside the data folder, as the url in the next check
    // shows.
    EXPECT_EQ(Load(Ask("note", AssetType::Text, AssetPath::TemporaryCache))->text, "hello");
    EXPECT_EQ(Load(Ask("cache/note", AssetType::Bytes))->bytes, "hello");
    EXPECT_GT(Load(Ask("pop.ogg", AssetType::AudioClip))->audioClip->length, 0);

    // The plain picture is 1 wide and the reversed one 8, so the width tells which was taken. The
    // search path is put before the url: c.png is found as art/c.png.
    folder.Write("art/c.png", Image(1, 1).EncodePng());
    folder.Write("art/c.png.txt", ReversedPng());
    ResManager::Instance().searchPath = "art/";
    ResManager::Instance().priorityLoadEncrypted = true;
    EXPECT_EQ(Load(Ask("c.png", AssetType::Texture2D))->texture->Width(), 8);
}

TEST_F(Loader, LoadsBuiltInResourcesOnlyAsWhatTheyAre) {
    const auto builtIn = [&](const char* url, AssetType type) { return Load(Ask(url, type, AssetPath::BuiltIn)); };
    EXPECT_THAT(builtIn("Language/UI_Language", AssetType::Text)->text.value(), HasSubstr("English"));
    EXPECT_TRUE(builtIn("Sound/Effect/put", AssetType::AudioClip));
    EXPECT_TRUE(builtIn("Atlas/builtin", AssetType::Sprites)->sprites.contains("loading_doily"));
    EXPECT_TRUE(builtIn("Atlas/builtin/loading_doily", AssetType::Sprite)->texture);
    // A resource asked for as the wrong type is a failure, not a conversion.
    EXPECT_FALSE(builtIn("Font/English", AssetType::Text));
    EXPECT_FALSE(builtIn("Scenes/First", AssetType::Sprite));
}

TEST_F(Loader, CutsASheetByItsDescription) {
    folder.Write("sheet.png.txt", ReversedPng());
    // Slashes in names become underscores, so the first two share the key cup_top and the later
    // rectangle wins. Its y of 1.0 is read as 1.
    folder.Write("sheet.xml", R"(<TextureAtlas><!-- two of one name -->
        <a name="cup/top" x="0" y="0" width="1" height="1"/><a name="cup_top" x="2" y="1.0" width="6" height="2"/>
        <a name="lid/x" x="0" y="0" width="8" height="4"/></TextureAtlas>)");
    const AssetPtr sheet = Load(Ask("sheet.xml", AssetType::Sprites));
    ASSERT_THAT(sheet->sprites, ElementsAre(testing::Key("cup_top"), testing::Key("lid_x")));
    EXPECT_EQ(sheet->sprites["cup_top"]->source, (PixelRect{2, 1, 6, 2}));
}

TEST_F(Loader, WhatDoesNotDecodeIsAFailureThatNamesTheFile) {
    const std::tuple<std::string, AssetType, std::string> cases[] = {
        {"cut.png", AssetType::Sprite, Png().substr(0, 40)},
        {"noise.ogg", AssetType::AudioClip, "noise"},
        {"broken.xml", AssetType::Sprites, "<TextureAtlas><a"},
        {"outside.xml", AssetType::Sprites,
         R"(<TextureAtlas><a name="a" x="4" y="0" width="5" height="1"/></TextureAtlas>)"},
    };
    // With intact pictures beside them, only the two descriptions can be the cause: one is cut
    // off, the other reaches to 4 + 5 = 9 in a picture 8 wide.
    folder.Write("broken.png", Png());
    folder.Write("outside.png", Png());
    for (const auto& [file, type, bytes] : cases) {
        folder.Write(file, bytes);
        EXPECT_FALSE(Load(Ask(file, type))) << file;
        EXPECT_THAT(run.log.warnings, Contains(HasSubstr(folder / file)));
    }
}

TEST_F(Loader, RemembersAFailureUntilToldToForget) {
    EXPECT_FALSE(Load(Ask("late", AssetType::Text)));
    EXPECT_THAT(run.log.warnings, ElementsAre("ResManager>>>>> Load error :PersistentData->late"));
    folder.Write("late", "here now");
    // The file exists by now, but the remembered failure is the answer until it is removed.
    EXPECT_FALSE(Load(Ask("late", AssetType::Text)));
    ResManager::Instance().RemoveFailedAsset("late", AssetPath::PersistentData);
    EXPECT_TRUE(Load(Ask("late", AssetType::Text)));
}

TEST_F(Loader, QueuedRequestsForOneKeyLoadItOnce) {
    // A limit of 0 still lets requests through one at a time, so all three are answered and the
    // count never reaches 2.
    run.Build(R"({"ResManager": {"maxLoadingCount": 0}})");
    folder.Write("a", "a");
    folder.Write("b", "b");
    std::vector<AssetPtr> results;
    for (const char* url : {"a", "b", "b"}) {
        ResManager::Instance().LoadAsset(Ask(url, AssetType::Text), [&](auto loaded) { results.push_back(loaded); });
    }
    run.Step(10);
    ASSERT_EQ(results.size(), 3U);
    // The two requests came with separate asset objects but get one and the same back.
    EXPECT_EQ(results[1], results[2]);
    EXPECT_THAT(run.log.lines, Contains(HasSubstr("Load Start :PersistentData->b")).Times(1));
    EXPECT_FALSE(run.log.Has("CurrentCount :2"));
}

TEST_F(Loader, AGroupEndsInOrderOfCompletionWithASlotForAFailure) {
    folder.Write("a", "a");
    folder.Write("b", "b");
    std::vector<float> progress;
    std::vector<std::string> urls;
    ResManager::Instance().LoadGroup(
        {Ask("missing", AssetType::Text), Ask("a", AssetType::Text), Ask("b", AssetType::Text)},
        [&](const auto& group) {
            for (const AssetPtr& member : group) urls.push_back(member->url);
        },
        [&](const auto&, float done) { progress.push_back(done); });
    run.Step(10);
    // A failure advances the progress like a success. The missing file was asked for first yet
    // comes last, since the group is ordered by completion.
    EXPECT_THAT(progress, ElementsAre(1 / 3.0F, 2 / 3.0F, 1));
    EXPECT_THAT(urls, ElementsAre("a", "b", "missing"));

    bool emptyEnded = false;
    ResManager::Instance().LoadGroup({}, [&](const auto&) { emptyEnded = true; });
    // No frame has run since: an empty group ends within the call.
    EXPECT_TRUE(emptyEnded);
}

TEST_F(Loader, ANewSceneReleasesAllButTheCachedAssets) {
    for (const char* file : {"cache/a.png", "kept.png", "slow.png.txt"}) folder.Write(file, Png());
    ResManager& manager = ResManager::Instance();
    // A weak pointer, since an owner held by the test would itself keep the texture alive.
    const std::weak_ptr<const Texture> picture =
        Load(Ask("a.png", AssetType::Sprite, AssetPath::TemporaryCache))->texture;
    const AssetPtr kept = Load(std::make_shared<Asset>("kept.png", AssetType::Sprite, AssetPath::PersistentData, true));
    const auto never = [](auto) { ADD_FAILURE() << "a load outlived its scene"; };
    // Still under way when the scene changes; neither callback may run after that.
    manager.LoadAsset(Ask("slow.png", AssetType::Sprite), never, never);

    Service<Scene>().Load("Stage");
    run.Step(5);
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(manager.GetAsset("kept.png", AssetPath::PersistentData), kept);

    manager.DisposeAsset(kept->sprite);
    EXPECT_FALSE(manager.GetAsset("kept.png", AssetPath::PersistentData));
    // The texture is dropped from the asset itself, so even a remaining holder like this one no
    // longer has it.
    EXPECT_FALSE(kept->texture);
}

TEST_F(Loader, HandsOverALoosePictureWithoutKeepingIt) {
    Services::Current().Provide<Resources>(std::make_unique<Resources>(folder.Path()));
    folder.Write("a.png.txt", ReversedPng());
    SpritePtr sprite;
    std::string failed;
    ResManager::Instance().LoadSpriteFromStreamingAsset(
        "a.png", [&](SpritePtr loaded) { sprite = std::move(loaded); }, 0, 1);
    ResManager::Instance().LoadTexture2DFromStreamingAsset("b.png", {}, false, true, [&](auto url) { failed = url; });
    run.Step(3);
    ASSERT_TRUE(sprite);
    // The 0 and 1 passed with the request are the pivot.
    EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
    EXPECT_EQ(failed, "b.png");
    EXPECT_FALSE(ResManager::Instance().GetAsset("a.png", AssetPath::PackagedData));
}

}  // namespace
}  // namespace hall
