/*
 * Photographs a small scene with ShotFun and checks the picture's size, its place and sharpness
 * when shown again, and its saving to an Android album. Studio sets up the scene, and its Bake
 * turns a shot into a sprite that replaces the food. Phone plays the Android host: it hands out a
 * storage folder, counts permission requests and notes which files were announced. Saving takes a
 * request, an answer from the host and a frame to deliver that answer.
 */
#include <filesystem>

#include "engine/render/sprite_renderer.h"
#include "engine/system/files.h"
#include "framework/capture/shot_fun.h"
#include "framework/platform/host/host.h"
#include "framework/progress/game_data.h"
#include "harness/test_run.h"
#include "support/pictures.h"

namespace hall {
namespace {

/// A food that lies askew of the screen's pixels, its frame, and a piece to bake it into.
struct Studio {
    explicit Studio(TestRun& run) {
        UseTestSprites();
        // The frame is not drawn; it serves to give the shot its bounds. Food and baked share the
        // cream layer, the one layer the camera sees, so a later bake photographs the earlier one.
        root = run.Build(R"({"position": [0.313, -0.777], "children": [
            {"name": "frame", "SpriteRenderer": {"sprite": "chequer", "enabled": false}},
            {"name": "food", "layer": "cream", "SpriteRenderer": {"sprite": "chequer"}},
            {"name": "baked", "layer": "cream", "SpriteRenderer": {}},
            {"name": "shotFun", "ShotFun": {"shotTrans": "../frame"},
             "children": [{"name": "Cam", "Camera": {"cullingMask": ["cream"]}}]}]})");
    }

    ShotFun& Shots() const { return root->Get<ShotFun>("shotFun"); }
    Image Bake() const {
        const TexturePtr picture = Shots().ShotScreen(false);
        root->Get<SpriteRenderer>("baked").sprite = Sprite::FromTexture(picture);
        // The picture is in screen pixels, designScale times the design size. At a scale of 1.5,
        // its 450 pixels of width shrink back to 300.
        root->Child("baked").SetLocalScale(1 / GameData::Instance().designScale);
        // Hidden after the shot, as the first bake would otherwise have nothing to photograph.
        // From then on the baked piece stands in its place.
        root->Child("food").Hide();
        return picture->Read();
    }

    Ref<Object> root;
};

/// An Android host whose picture storage is a fresh folder.
class Phone : public Host {
public:
    struct Library : HostObject {
        std::string Call(const std::string& method, const HostArguments& arguments) override {
            if (method == "refreshDCIM") announced.push_back(std::get<std::string>(arguments.at(0)));
            // Adds one when the method name has this prefix, and nothing otherwise.
            requests += method.starts_with("requestRuntimePermissions");
            return method == "getSdCardPath" ? storage : "";
        }

        std::string storage;
        std::vector<std::string> announced;
        int requests = 0;
    };

    // mkdtemp replaces the six X in folder_ with the name it creates, so the destructor removes
    // that very folder.
    Phone() { library->storage = mkdtemp(folder_.data()); }
    ~Phone() override { std::filesystem::remove_all(folder_); }
    bool IsAndroid() const override { return true; }
    HostObjectPtr StaticField(const std::string&, const std::string&) override { return library; }

    std::shared_ptr<Library> library = std::make_shared<Library>();

private:
    std::string folder_ = testing::TempDir() + "albumXXXXXX";
};

TEST(ShotFun, ThePictureIsAsLargeAsTheFrameOnScreen) {
    TestRun run({.width = 1152, .height = 1536});
    const Studio studio(run);
    const Image picture = studio.Bake();
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(450, 301));
    EXPECT_FLOAT_EQ(GameData::Instance().designScale, 1.5F);
    EXPECT_EQ(studio.Shots().ShotFullScreen(false)->Height(), 1536);

    // Without a sprite the frame has no size to shoot: the result is null, and designScale keeps
    // its value.
    studio.root->Get<SpriteRenderer>("frame").sprite = nullptr;
    EXPECT_EQ(studio.Shots().ShotScreen(false), nullptr);
    EXPECT_FLOAT_EQ(GameData::Instance().designScale, 1.5F);
}

TEST(ShotFun, ABakeLiesOnTheFoodAndStaysSharpHoweverOftenItIsBakedAgain) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {540, 1200}, {1917, 1003}, {1601, 2160}}) {
        SCOPED_TRACE(width);
        TestRun run({.width = width, .height = height});
        const Studio studio(run);
        const Image before = run.Screenshot();
        const Image first = studio.Bake();

        // Each square's edge may be a little softer, but none has moved.
        const Image after = run.Screenshot();
        const Vec2 low = WorldToScreen(studio.root->Position() - Vec2{1.47F, 0.97F});
        const Vec2 high = WorldToScreen(studio.root->Position() + Vec2{1.47F, 0.97F});
        // Screen positions count y from the bottom, picture rows from the top, so the crop starts
        // at the height less the upper edge.
        const PixelRect inside{static_cast<int>(low.x), after.Height() - static_cast<int>(high.y),
                               static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
        EXPECT_LT(Difference(before.Crop(inside), after.Crop(inside)), 100);

        // Each round photographs the result of the one before, so even a slight blur or shift
        // would add up over them.
        for (int bake = 0; bake < 30; ++bake) studio.Bake();
        EXPECT_LE(Difference(studio.Bake(), first), 1);
    }
}

TEST(ShotFun, SavesEachPictureOnceAndOnlyWithPermission) {
    TestRun run;
    Phone& phone = Services::Current().Provide<Host>(std::make_unique<Phone>());
    const Studio studio(run);
    const auto answer = [&](const char* message) {
        phone.SendToObject("[PluginManager]", message, "100");
        run.Step();
    };

    studio.Shots().ShotScreen(false);
    EXPECT_EQ(phone.library->requests, 0);
    studio.Shots().ShotScreen(true);
    answer("onPermissionDenied");
    EXPECT_TRUE(run.log.Has("ImageSaveFailed"));

    // Nothing can be created beneath /dev/null, so this save fails although permission is granted.
    const std::string storage = std::exchange(phone.library->storage, "/dev/null");
    studio.Shots().ShotScreen(true);
    answer("onPermissionGranted");
    EXPECT_FALSE(run.log.Has("ImageSaveSucced"));

    phone.library->storage = storage;
    const TexturePtr picture = studio.Shots().ShotScreen(true);
    studio.Shots().ShotFullScreen(true);
    answer("onPermissionGranted");
    answer("onPermissionGranted");
    EXPECT_TRUE(run.log.Has("ImageSaveSucced"));
    // Just two files are announced, so neither the denied picture nor the failed one was written
    // late. Both folders carry the same time stamp, and _2 keeps the second from landing in the
    // first.
    ASSERT_THAT(phone.library->announced,
                testing::ElementsAre(storage + "/20260309150000/1.png", storage + "/20260309150000_2/1.png"));
    EXPECT_EQ(Difference(Image::Decode(ReadFile(phone.library->announced[0]).value()).value(), picture->Read()), 0);
}

}  // namespace
}  // namespace hall
