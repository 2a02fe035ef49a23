/*
 * Checks the engine's handling of pictures, from decoding image bytes and loading textures to
 * drawing scenes, capturing a camera's view and flying particles. Image tests work on byte strings
 * alone, while the drawing tests build a scene in a TestRun from JSON or objects, draw it, and
 * compare pixels or draw batches with expected values. The Rendering fixture owns that run and
 * fails a test that leaves a warning in its log. Changing and Crowded extend it with scenes that
 * are altered at random from frame to frame. Their tests compare the frame the running renderer
 * has kept up to date with one that a fresh Renderer draws from nothing, so stale or badly cut
 * areas show up as differing pixels.
 */
#include <GLES3/gl3.h>
#include <zstd.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/changes.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "harness/test_run.h"
#include "support/hostile_pictures.h"
#include "support/matchers.h"
#include "support/pictures.h"

namespace hall {
namespace {

/// Draws whatever a test tells it to.
class Sketch : public Drawable {
public:
    // Must be set before the object is first drawn, since calling an empty std::function throws.
    // Lambdas that capture a test's locals by reference may run only while the test body does.
    std::function<void(DrawList&)> draw;
    void Draw(DrawList& list) override { draw(list); }
};

// Gives each test its own run with the test sprites in place. The destructor body runs before the
// members are destroyed, so the log can still be read there. A test that provokes warnings on
// purpose has to check and clear them before it ends.
class Rendering : public testing::Test {
protected:
    Rendering() { UseTestSprites(); }
    ~Rendering() override { EXPECT_THAT(run.log.warnings, testing::IsEmpty()); }

    /// Checks the screen at points of the world.
    void ExpectScreen(std::initializer_list<std::pair<Vec2, Pixel>> spots) {
        // One screenshot serves every spot, so they are all judged on the same frame.
        const Image screen = run.Screenshot();
        for (const auto& [point, pixel] : spots) {
            EXPECT_THAT(PixelAt(screen, point), IsAbout(pixel)) << "at " << point.x << ", " << point.y;
        }
    }
    static SpritePtr Named(const std::string& name) { return Service<SpriteLookup>().find(name); }

    // Drawable objects, the log and the services the tests look up live as long as this does,
    // which is the length of one test.
    TestRun run;
};

TEST(Image, SurvivesPngAndRefusesDamagedBytes) {
    Image image(3, 2, kRed);
    // Half transparent, with colours no larger than its alpha of 128, so it checks that partly
    // covered pixels come back from the file unchanged and not just solid or empty ones.
    image.At(1, 0) = {64, 32, 0, 128};
    image.At(2, 1) = kClear;
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png), image);
    // Nothing at all, a file that breaks off half way, and bytes that begin like a JPEG but do not
    // go on as one. Each has to give an empty result.
    for (const std::string& bad : {std::string(), png.substr(0, png.size() / 2), std::string("\xff\xd8\xff no JPEG")}) {
        EXPECT_FALSE(Image::Decode(bad));
    }
}

TEST(Image, ReadsJpeg) {
    // Three by two red pixels.
    constexpr char kJpeg[] =
        "\377\330\377\340\0\20\112\106\111\106\0\1\1\0\0\1\0\1\0\0\377\333\0\103\0\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1"
        "\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\377\333\0\103"
        "\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1\1"
        "\1\1\1\1\1\1\1\1\1\1\1\377\300\0\21\10\0\2\0\3\3\1\21\0\2\21\1\3\21\1\377\304\0\24\0\1\0\0\0\0\0\0\0\0\0\0\0"
        "\0\0\0\0\11\377\304\0\24\20\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\377\304\0\25\1\1\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
        "\11\12\377\304\0\24\21\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\377\332\0\14\3\1\0\2\21\3\21\0\77\0\27\305\72\376"
        "\37\377\331";
    // The data holds zero bytes, at which a view made from the bare pointer would end, so the
    // length is given. The one taken off is the terminator that the compiler adds to the literal.
    const std::string_view jpeg(kJpeg, sizeof kJpeg - 1);
    const Image image = Image::Decode(jpeg).value();
    EXPECT_EQ(image.Width(), 3);
    // JPEG is lossy, so the colour is compared roughly, where the PNG test can ask for equality.
    EXPECT_THAT(image.At(2, 1), IsAbout(kRed));
    // Four bytes short, the file lacks its proper end and is refused, not returned as a partly
    // filled picture.
    EXPECT_FALSE(Image::Decode(jpeg.substr(0, jpeg.size() - 4)));
}

TEST(Image, ReadsAJpegOfAFewScansButNotOneOfThousands) {
    EXPECT_TRUE(Image::Decode(JpegWithScans({64, 64}, 0)));
    // The limit itself is still accepted and one scan more is not. The picture's size is the same
    // in both, so the number of scans alone decides. A decoder may have to go over the whole
    // picture once for each scan, which lets a small file cost much time.
    EXPECT_TRUE(Image::Decode(JpegWithScans({64, 64}, kMostJpegScans)));
    EXPECT_FALSE(Image::Decode(JpegWithScans({64, 64}, kMostJpegScans + 1)));
}

// DecodePng is the strict way in and Decode the lenient one. The first refuses files whose length
// or unpacked data is out of proportion to their pixels, and takes the largest size the caller
// accepts as an optional second argument.
TEST(Image, TakesFromOutsideOnlyAPngThatCostsNoMoreThanItsPixels) {
    const std::string png = Image(8, 8, kRed).EncodePng();
    EXPECT_EQ(Image::DecodePng(png), Image(8, 8, kRed));
    // Text is skipped unread, and a file of its own pixels' length is sound.
    EXPECT_EQ(Image::DecodePng(PngWithTextChunks({8, 8}, 3, 10'000)), Image(8, 8));
    EXPECT_EQ(Image::DecodePng(PngWithLongImageData({512, 512}, 0)), Image(512, 512));
    // Each entry breaks one rule. An 8 by 8 picture, for instance, has 256 bytes of pixels at four
    // bytes each, against 100,000 bytes of image data or a hundred texts of a mebibyte. The order
    // matters, because the last entry is used again by its index below.
    const std::pair<const char*, std::string> bad[] = {
        {"a JPEG", JpegWithScans({8, 8}, 0)},
        {"larger than asked", Image(513, 8).EncodePng()},
        {"image data far longer than its pixels", PngWithLongImageData({8, 8}, 100'000)},
        {"text far longer than its pixels", PngWithTextChunks({8, 8}, 100, 1 << 20)},
        {"bytes after its end", png + std::string(100'000, '\0')},
        {"image data that unpacks to more than its pixels", PngWithLongImageData({512, 512}, 20'000)},
    };
    // The limit of 512 by 512 is what refuses the picture 513 wide. The other entries are within
    // it and have to fail for the reason they name.
    for (const auto& [what, bytes] : bad) EXPECT_FALSE(Image::DecodePng(bytes, {512, 512})) << what;
    // The same bytes pass through Decode, which shows that the refusal above comes from
    // DecodePng's own check and not from a file that cannot be read.
    EXPECT_TRUE(Image::Decode(bad[5].second)) << "libpng alone unpacks the lot";
}

TEST(Image, ShrinksToFitAndKeepsItsShape) {
    Image stripes(4, 2, kRed);
    // Clears the second and fourth columns, so that each 2 by 2 block holds two red pixels and two
    // clear ones.
    for (const int x : {1, 3}) stripes.At(x, 0) = stripes.At(x, 1) = kClear;
    // Halving four by two gives two by one, as the shape is kept and the box is not filled. Each
    // new pixel averages two red and two clear ones: 255 / 2 rounds to 128 in both red and alpha,
    // so the colour is scaled along with the alpha.
    EXPECT_EQ(stripes.ShrunkToFit({2, 2}), Image(2, 1, {128, 0, 0, 128}));
    EXPECT_EQ(stripes.ShrunkToFit({4, 2}), stripes);
    // The tighter side sets the scale. For 1024 by 500 in 868 by 480 that is 868 / 1024, and 500
    // times it is 423.8, rounded to 424. For 2048 by 3 the height would be 0.3, and it is kept at
    // one pixel.
    for (const auto& [from, most, to] : {std::tuple{PixelSize{1024, 500}, PixelSize{868, 480}, PixelSize{868, 424}},
                                         {{512, 512}, {216, 216}, {216, 216}},
                                         {{2048, 3}, {216, 216}, {216, 1}}}) {
        const Image shrunk = Image(from.width, from.height, kBlue).ShrunkToFit(most);
        EXPECT_EQ((PixelSize{shrunk.Width(), shrunk.Height()}), to);
        // The last corner is checked because a sampling step that runs past the source's edge
        // would mix something else into it.
        EXPECT_EQ(shrunk.At(to.width - 1, to.height - 1), kBlue);
    }
}

TEST(Screen, KeepsThePictureBetweenThreeToFourAndNineToTwenty) {
    // The first two windows are exactly at the limits and are filled. At 1920 by 1080 the picture
    // is 1080 * 3 / 4 = 810 wide, with bars of (1920 - 810) / 2 = 555. At 450 by 1400 it is 450 *
    // 20 / 9 = 1000 high, with bars of 200.
    for (const auto& [width, height, picture] : {std::tuple{768, 1024, PixelRect{0, 0, 768, 1024}},
                                                 {540, 1200, {0, 0, 540, 1200}},
                                                 {1920, 1080, {555, 0, 810, 1080}},
                                                 {450, 1400, {0, 200, 450, 1000}}}) {
        TestRun run({.width = width, .height = height});
        const Screen& screen = Service<Screen>();
        EXPECT_EQ(screen.Picture(), picture) << width;
        // The middle of the window is the world's origin whatever the bars. The world point 3.84
        // to the right always falls on the picture's right edge, so the visible width of the world
        // is fixed and its height varies with the window.
        EXPECT_THAT(ScreenToWorld(screen.FromWindow({0.5F, 0.5F})), IsNear({0, 0}));
        EXPECT_THAT(WorldToScreen({3.84F, 0}), IsNear({screen.Size().x, screen.Size().y / 2}));
    }
}

// Uses a run of its own and not the Rendering fixture, whose destructor would object to the
// warning that is expected here.
TEST(Texture, LoadsOnlyWhenNeededAndReportsDamage) {
    TestRun run;
    int loads = 0;
    // The loader returns an empty image, which does not match the promised 4 by 4. The texture
    // then stands in a clear picture of the promised size, so its users can go on relying on its
    // measures.
    const Texture texture("cups.png", 4, 4, [&loads] { return ++loads, Image(); });
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(texture.Read(), Image(4, 4));
    texture.Handle();
    EXPECT_EQ(texture.Read(), Image(4, 4));
    // Read, Handle and Read again make one attempt between them, so a damaged picture is not
    // loaded anew at every use.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(run.log.Has("cups.png"));
}

TEST_F(Rendering, PlacesTurnsFlipsAndTintsSprites) {
    // The flag is red above and blue below, and a sprite of 100 pixels is one unit wide. A turn of
    // 90 degrees is anticlockwise and brings the red to the left, while flipY swaps the halves.
    // The last sprite lays blue with alpha 128 over red, which leaves 255 - 128 = 127 of the red
    // and adds 128 of blue.
    run.Build(R"({"children": [
        {"position": [-2, 3], "SpriteRenderer": {"sprite": "flag"}},
        {"position": [0, 3], "rotation": 90, "scale": 2, "SpriteRenderer": {"sprite": "flag"}},
        {"position": [2, 3], "SpriteRenderer": {"sprite": "flag", "flipY": true}},
        {"SpriteRenderer": {"sprite": "red"}}, {"SpriteRenderer": {"sprite": "white", "color": "#0000ff80"}}]})");
    ExpectScreen({{{-2, 3.4F}, kRed},
                  {{-2, 2.6F}, kBlue},
                  {{-2, 3.6F}, kBackdrop},
                  {{-0.9F, 3}, kRed},
                  {{0.9F, 3}, kBlue},
                  {{2, 3.4F}, kBlue},
                  {{0, 0}, {127, 0, 128, 255}}});
}

TEST_F(Rendering, ATrimmedSpriteKeepsItsPlaceOnItsCanvas) {
    // The flag's blue half, as the top right of a canvas whose pivot is its bottom left.
    const auto sprite = std::make_shared<Sprite>(Sprite{.texture = Named("flag")->texture,
                                                        .source = {0, 50, 100, 50},
                                                        .size = {300, 200},
                                                        .trim = {200, 0},
                                                        .pivot = {0, 0}});
    Object::Create("piece").Add<SpriteRenderer>().sprite = sprite;
    // The trim is counted from the canvas's top left: the piece begins 200 pixels in and at the
    // top of a canvas 200 high. With the pivot at the bottom left it covers 2 to 3 across and 1.5
    // to 2 up. The two backdrop spots lie just left of it and just below it.
    ExpectScreen(
        {{{2.05F, 1.55F}, kBlue}, {{2.95F, 1.95F}, kBlue}, {{1.95F, 1.75F}, kBackdrop}, {{2.5F, 1.45F}, kBackdrop}});
    // By now the pixels are on the graphics card.
    EXPECT_EQ(sprite->ReadInk(), Image(100, 50, kBlue));
    // ToTexture puts the trimmed part back on its canvas, so the ink starts at column 200 and the
    // column before it is clear.
    const Image canvas = sprite->ToTexture()->Read();
    EXPECT_EQ(canvas.At(200, 49), kBlue);
    EXPECT_EQ(canvas.At(199, 49), kClear);
}

TEST_F(Rendering, SortsByLayerThenOrderThenDepthThenTree) {
    // Each place along x settles one rule, with green meant to win. At -3 the layer beats an order
    // of 9 against -9. At -1 the higher order beats a depth that would put green behind. At 1 the
    // smaller depth is in front, though red comes later in the tree. At 3 a child covers its
    // parent, and the inactive and disabled red ones after it are not drawn.
    run.Build(R"({"children": [
        {"position": [-3, 0], "SpriteRenderer": {"sprite": "green", "sortingLayer": "Top", "order": -9}},
        {"position": [-3, 0], "SpriteRenderer": {"sprite": "red", "order": 9}},
        {"position": [-1, 0], "depth": 5, "SpriteRenderer": {"sprite": "green", "order": 1}},
        {"position": [-1, 0], "SpriteRenderer": {"sprite": "red"}},
        {"position": [1, 0], "depth": -1, "SpriteRenderer": {"sprite": "green"}},
        {"position": [1, 0], "SpriteRenderer": {"sprite": "red"}},
        {"position": [3, 0], "SpriteRenderer": {"sprite": "red"}, "children": [
            {"SpriteRenderer": {"sprite": "green"}},
            {"active": false, "SpriteRenderer": {"sprite": "red"}},
            {"SpriteRenderer": {"sprite": "red", "enabled": false}}]}]})");
    ExpectScreen({{{-3, 0}, kGreen}, {{-1, 0}, kGreen}, {{1, 0}, kGreen}, {{3, 0}, kGreen}});
}

TEST_F(Rendering, MasksAddUpWithinTheirRangeAndHaveSmoothEdges) {
    // The red strip spans -3 to 3 and shows through the two masks whose ranges hold order 1, with
    // a gap at -1 between them. The blue one is seen through the mask for order 3 alone. No mask
    // covers order 4, so the wall, which would otherwise fill the view, is not seen at all.
    Object& scene = run.Build(R"({"children": [
        {"name": "first", "position": [-2, 2], "SpriteMask": {"sprite": "disc", "fromOrder": 1, "toOrder": 2}},
        {"position": [0, 2], "SpriteMask": {"sprite": "disc", "fromOrder": 1, "toOrder": 1}},
        {"position": [0, -2], "SpriteMask": {"sprite": "disc", "fromOrder": 3, "toOrder": 3}},
        {"position": [0, 2], "scale": [6, 2], "SpriteRenderer": {"sprite": "red", "order": 1, "masking": "Inside"}},
        {"position": [0, -2], "scale": 2, "SpriteRenderer": {"sprite": "blue", "order": 3, "masking": "Inside"}},
        {"SpriteRenderer": {"sprite": "wall", "order": 4, "masking": "Inside"}}]})");
    ExpectScreen({{{-2, 2}, kRed},
                  {{0, 2}, kRed},
                  {{-1, 2}, kBackdrop},
                  {{0.45F, 2.45F}, kBackdrop},
                  {{0, -2}, kBlue},
                  {{0.8F, -2}, kBackdrop}});

    // The crop is centred on pixel (384, 312), which is the world point (0, 2) at 100 pixels to
    // the unit with y counted upwards from row 512. It holds the second disc, whose rim must have
    // pixels in between red and the backdrop.
    const Image disc = run.Screenshot().Crop({334, 262, 100, 100});
    EXPECT_GT(std::ranges::count_if(disc.Pixels(), [](Pixel pixel) { return pixel.g > 40 && pixel.g < 200; }), 100);

    // Moving a mask changes what it uncovers even though the masked sprite itself stays as it was.
    scene.Child("first").SetPosition({2, 2});
    ExpectScreen({{{-2, 2}, kBackdrop}, {{2, 2}, kRed}});
}

TEST_F(Rendering, ClipsSlicesAndGreys) {
    Sprite panel = *Named("flag");
    panel.border = {.top = 60};
    const SpritePtr red = Named("red");
    Material gray(Shader::Gray);
    gray.SetFloat("_Gray", 0);
    Object::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
        // Nested clips intersect. The first spans x from -3 to -1 and y from 1 to 3, the second x
        // from -2 to 2 and y from 0 to 2, so the large green quad is left with x from -2 to -1 and
        // y from 1 to 2. Both are popped again, or they would cut the shapes that follow.
        list.PushClip({-3, 1, 2, 2});
        list.PushClip({-2, 0, 4, 2});
        list.AddQuad(nullptr, {}, {}, {-9, -9, 18, 18}, {0, 1, 0, 1});
        list.PopClip();
        list.PopClip();
        // At 0.01 units to the pixel the top border of 60 pixels keeps its height of 0.6 and
        // covers 3.4 to 4. The flag turns from red to blue 50 pixels down, hence at 3.5. Plain
        // stretching to four units would put that change at 2.
        list.AddSliced(panel, {}, {1, 0, 1, 4}, 0.01F, kWhite);
        list.AddSprite(*red, Affine::Of({0, -3}, 0, {1, 1}), kWhite, &gray);
    };
    ExpectScreen({{{-1.5F, 1.5F}, kGreen},
                  {{-2.1F, 1.5F}, kBackdrop},
                  {{-1.5F, 0.9F}, kBackdrop},
                  {{-1.5F, -1.5F}, kBackdrop},
                  {{1.5F, 3.55F}, kRed},
                  {{1.5F, 3.45F}, kBlue},
                  {{0, -3}, {76, 76, 76, 255}}});
}

// Checks the list itself and not pixels, since leaving out hidden sprites makes no difference on
// the screen. A see-through wall does not cover the view, but the solid one does, and what was
// added before it is dropped.
TEST_F(Rendering, SparesWhatCannotBeSeen) {
    const SpritePtr red = Named("red");
    const SpritePtr wall = Named("wall");
    DrawList list(WorldView(), kPixelsPerUnit);
    list.AddSprite(*red, {}, kWhite);
    list.AddSprite(*wall, {}, kWhite.WithAlpha(0.5F));
    EXPECT_FALSE(list.CoversView());
    list.AddSprite(*wall, {}, kWhite);
    list.AddSprite(*red, {}, kWhite);
    list.AddSprite(*red, Affine::Of({0, 9}, 0, {1, 1}), kWhite);
    list.AddSprite(*red, Affine::Of({1, 1}, 30, {1, 1}), {1, 1, 0, 0.5F});

    EXPECT_TRUE(list.CoversView());
    // What is left is the wall, then the upright red and the turned, tinted one. These two share a
    // texture and so one batch, with six vertices each. The sprite nine units up is outside the
    // view and adds nothing.
    ASSERT_EQ(list.Batches().size(), 2);
    EXPECT_TRUE(list.Batches()[0].state.opaque && list.Batches()[0].state.sharp);
    EXPECT_EQ(list.Batches()[1].count, 12);
}

TEST_F(Rendering, DrawsInPartsNothingThatASolidPartHides) {
    const SpritePtr red = Named("red");
    const SpritePtr disc = Named("disc");
    // Builds red, disc and see-through red at the same place and cuts the list to a square of 20
    // pixels around the middle of the screen. The batches are returned as a copy, because the
    // lists they come from end with the lambda.
    const auto cutUnder = [&](const Affine& place, Color tint) {
        DrawList list(WorldView(), kPixelsPerUnit);
        list.AddSprite(*red, {}, kWhite);
        list.AddSprite(*disc, place, tint);
        list.AddSprite(*red, {}, kWhite.WithAlpha(0.5F));
        const PixelRect middle{374, 502, 20, 20};  // inside the disc's solid square
        return list.CutTo({&middle, 1}, 768, 1024).Batches();
    };
    const auto texturesOf = [](const std::vector<DrawList::Batch>& batches) {
        std::vector<std::pair<const Texture*, bool>> drawn;
        // The texture tells which sprite a batch belongs to, and the flag whether it is drawn
        // without blending.
        for (const auto& batch : batches) drawn.emplace_back(batch.state.picture.texture, batch.state.opaque);
        return drawn;
    };
    // The red under the disc is left out, and the disc's inside is drawn without blending.
    EXPECT_THAT(texturesOf(cutUnder({}, kWhite)),
                testing::ElementsAre(std::pair(disc->texture.get(), true), std::pair(red->texture.get(), false)));
    // Turned or see-through, it hides nothing.
    for (const auto& [place, tint] :
         {std::pair(Affine::Of({}, 30, {1, 1}), kWhite), std::pair(Affine{}, kWhite.WithAlpha(0.9F))}) {
        EXPECT_THAT(texturesOf(cutUnder(place, tint)),
                    testing::ElementsAre(std::pair(red->texture.get(), false), std::pair(disc->texture.get(), false),
                                         std::pair(red->texture.get(), false)));
    }
}

TEST_F(Rendering, DrawsOnlyTheInkedPartsOfAPictureAndTheSameAsTheWhole) {
    // Two far corners of a picture hold ink.
    Image picture(200, 200);
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{150, 150}}) {
        // The pattern changes from one pixel to the next and mixes solid with half transparent
        // ones, so a shift of a single texel between the two ways of drawing would be seen.
        for (int y = top; y < top + 50; ++y) {
            for (int x = left; x < left + 50; ++x) picture.At(x, y) = (x + y) % 3 ? kRed : Pixel{0, 0, 128, 128};
        }
    }
    const Sprite whole = *Sprite::FromTexture(std::make_shared<Texture>(std::move(picture)));
    Sprite parted = whole;
    // The two areas contain the inked corners with room to spare: the first reaches to 64 where
    // the ink ends at 50, the second starts at 128 where it begins at 150. Ink outside them would
    // be missing from the screen.
    parted.inked = {{0, 0, 64, 64}, {128, 128, 72, 72}};
    const SpritePtr disc = Named("disc");
    const Sprite* drawn = &whole;
    Affine place;
    int corners = 0;
    Object::Create("sketch").Add<Sketch>().draw = [&](DrawList& list) {
        list.AddSprite(*disc, {}, kWhite);
        list.AddSprite(*drawn, place, kWhite.WithAlpha(0.8F));
        corners = static_cast<int>(list.Vertices().size());
    };
    // Fractions of a pixel, uneven scales and a mirrored width are where the edges of the parts
    // could round differently from those of the whole.
    for (const Affine& shifted : {Affine::Of({0.13F, -0.37F}, 0, {1, 1}), Affine::Of({1.01F, 0.5F}, 0, {1.7F, 0.6F}),
                                  Affine::Of({-2, 1}, 0, {-1.3F, 1.1F}), Affine::Of({}, 30, {1, 1})}) {
        place = shifted;
        drawn = &whole;
        const Image expected = run.Screenshot();
        // Kept before the next screenshot, which runs the sketch again and overwrites the count.
        const int wholeCorners = corners;
        drawn = &parted;
        EXPECT_EQ(run.Screenshot(), expected);
        // Two quads in place of one make six more vertices. A mirrored sprite has an x axis
        // without a y component and still counts as upright.
        EXPECT_EQ(corners, wholeCorners + (shifted.xAxis.y == 0 ? 6 : 0));  // turned, it is drawn whole
    }
}

TEST_F(Rendering, DrawsAgainOnlyWhenThePictureChanged) {
    Object& scene = run.Build(R"({"children": [
        {"name": "parked", "position": [0, 20], "SpriteRenderer": {"sprite": "red"}},
        {"name": "mask", "SpriteMask": {"sprite": "disc"}},
        {"name": "piece", "SpriteRenderer": {"sprite": "red", "masking": "Inside"}}]})");
    EXPECT_TRUE(run.Draw());
    scene.Child("parked").SetPosition({1, 20});
    EXPECT_FALSE(run.Draw());

    const std::function<void()> changes[] = {
        [&] { scene.Child("mask").SetLocalScale(0.5F); },
        [&] { scene.Get<SpriteRenderer>("piece").sprite = Named("blue"); },
        [&] { scene.Get<SpriteRenderer>("piece").color.a = 0.5F; },
        [&] { run.Resize(384, 512); },
    };
    // After each change the first Draw has work to do and the second has none. A change that went
    // unnoticed would fail the first check, and one that was not remembered as drawn the second.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(run.Draw());
        EXPECT_FALSE(run.Draw());
    }
}

TEST_F(Rendering, AnUnloadedTextureComesBackWhenItIsDrawn) {
    int loads = 0;
    const auto page = std::make_shared<Texture>("page", 9, 9, [&loads] { return ++loads, Image(9, 9, kBlue); });
    run.Build(R"({"SpriteRenderer": {}})").Get<SpriteRenderer>().sprite = Sprite::FromTexture(page);
    // Reading after drawing takes the pixels without another load, so the count rises by one for
    // each pass. It is the Unload at the end of a pass that makes the next drawing call the loader
    // again.
    for (const int expectedLoads : {1, 2}) {
        ExpectScreen({{{0, 0}, kBlue}});
        EXPECT_EQ(page->Read(), Image(9, 9, kBlue));
        EXPECT_EQ(loads, expectedLoads);
        page->Unload();
    }
}

TEST_F(Rendering, TheUnpackedPagesOfAScreenShowWhatTheyHold) {
    const auto packed = [](const std::string& name, Pixel colour) {
        const Image image(100, 100, colour);
        const std::span bytes = std::as_bytes(image.Pixels());
        // Room for the worst case, as compression may make data longer. ZSTD_compress returns the
        // length it used, and the string is cut to that.
        std::string file(ZSTD_compressBound(bytes.size()), '\0');
        file.resize(ZSTD_compress(file.data(), file.size(), bytes.data(), bytes.size(), 1));
        return Texture::Packed(name, 100, 100, std::move(file));
    };
    const Pixel yellow{255, 255, 0, 255};
    const TexturePtr pages[] = {packed("red", kRed), packed("green", kGreen), packed("blue", kBlue),
                                packed("yellow", yellow), Texture::Packed("torn", 100, 100, "not a page")};
    Object& scene = run.Build(R"({"children": [
        {"position": [-3, 0]}, {"position": [-1.5, 0]}, {"position": [0, 0]}, {"position": [1.5, 0]},
        {"position": [3, 0]}, {"position": [0, 3]}]})");
    for (int piece = 0; piece < 6; ++piece) {
        Object& holder = *scene.Children()[piece];
        // Six pieces share five pages. The last one shows the red page again, so a page that is
        // used twice has to reach both places.
        holder.Add<SpriteRenderer>().sprite = Sprite::FromTexture(pages[piece % 5]);
    }
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(run.Draw());
        ExpectScreen({{{-3, 0}, kRed},
                      {{-1.5F, 0}, kGreen},
                      {{0, 0}, kBlue},
                      {{1.5F, 0}, yellow},
                      {{3, 0}, kBackdrop},
                      {{0, 3}, kRed}});
        for (const TexturePtr& page : pages) page->Unload();
        // The new size makes the next Draw paint everything anew, now from pages that have been
        // unloaded. Without a change it would have nothing to draw.
        run.Resize(384 + time, 512);
    }
    // A page that claims to be larger than any picture is not unpacked.
    EXPECT_EQ(Texture::Packed("vast", 100000, 100000, "not a page")->Read({0, 0, 1, 1}), Image(1, 1));
    // The list must hold exactly these two, so the torn page is reported once although it was
    // unloaded and drawn a second time. They are cleared afterwards because the fixture expects an
    // empty log.
    EXPECT_THAT(run.log.warnings, testing::ElementsAre(testing::HasSubstr("The picture torn is damaged"),
                                                       testing::HasSubstr("The picture vast is damaged")));
    run.log.warnings.clear();
}

/// A scene of masks, tints and overlaps, and ways to change it at random.
class Changing : public Rendering {
protected:
    void ChangeAtRandom(int frame) {
        const auto anywhere = [] { return Vec2{RandomFloat(-4, 4), RandomFloat(-6, 6)}; };
        // Both ends count, so this picks one of the seven children, the wall and the mask among
        // them. The kind of change goes by the frame number in turn, and the fifth kind alters the
        // camera's background and leaves the piece alone.
        Object& piece = *scene.Children()[random_.Int(0, 6)];
        switch (frame % 5) {
            case 0: return piece.SetPosition(anywhere());
            case 1: return piece.SetLocalRotation(RandomFloat(0, 360));
            case 2: return piece.SetActive(!piece.IsActive());
            case 3: return piece.SetDepth(RandomFloat(-1, 1));
            default: scene.Get<Camera>().background.r = RandomFloat(0, 1);
        }
    }

    /// The picture drawn from nothing, masks and all.
    static Image Whole() { return Renderer().Screenshot(); }

    // The largest difference in a channel that still counts as equal when a frame drawn in parts
    // is compared with a whole one.
    static constexpr int kRounding = 2;
    // Members are initialised in the order of their declaration, so Build runs before random_
    // exists and must not use it.
    Object& scene = Build();

private:
    Object& Build() {
        run.Resize(300, 500);  // no whole number of tiles
        return run.Build(R"({"Camera": {"main": true}, "children": [
        {"SpriteRenderer": {"sprite": "wall", "order": -1}},
        {"scale": 3, "SpriteMask": {"sprite": "disc"}},
        {"scale": 9, "SpriteRenderer": {"sprite": "red", "masking": "Inside"}},
        {"scale": 2, "SpriteRenderer": {"sprite": "blue", "masking": "Inside"}},
        {"SpriteRenderer": {"sprite": "chequer"}},
        {"SpriteRenderer": {"sprite": "flag", "color": "#ffffff80"}},
        {"SpriteRenderer": {"sprite": "disc"}}]})");
    }

    Random random_{1};
};

/// Many solid sprites over one another, which cut the areas that change into many pieces, and sprites that show
/// through them.
class Crowded : public Rendering {
protected:
    Crowded() {
        run.Resize(300, 500);  // no whole number of tiles
        const auto painted = [](int width, int height, const std::function<Pixel(int, int)>& pixelAt) {
            Image image(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) image.At(x, y) = pixelAt(x, y);
            }
            // A copy of its own for each sprite, so that the callers can fill in its solid and
            // inked areas.
            return std::make_shared<Sprite>(*Sprite::FromTexture(std::make_shared<Texture>(std::move(image))));
        };
        const auto block = [&](Pixel pixel) {
            // Every pixel is opaque, which the solid area set below relies on. The blue diagonals
            // give the block detail, so that a piece cut from it at the wrong place does not look
            // right by chance.
            auto sprite = painted(60, 40, [pixel](int x, int y) { return (x + y) % 7 ? pixel : kBlue; });
            sprite->solid = {{0, 0, 60, 40}};
            return sprite;
        };
        // Its solid area comes in two halves that meet at row 50, which puts a seam in the middle
        // of a sprite.
        auto flag = std::make_shared<Sprite>(*Named("flag"));
        flag->solid = {{0, 0, 100, 50}, {0, 50, 100, 50}};
        auto corners = painted(200, 200, [](int x, int y) {
            const bool inked = (x < 50 && y < 50) || (x >= 150 && y >= 150);
            return inked ? ((x + y) % 3 ? kGreen : Pixel{0, 0, 128, 128}) : kClear;
        });
        corners->inked = {{0, 0, 64, 64}, {128, 128, 72, 72}};
        sprites_ = {block(kRed),      block(kGreen), block({250, 250, 250, 255}), flag, Named("disc"),
                    Named("chequer"), corners};

        Object& scene = run.Build(R"({"Camera": {"main": true}, "children": [
            {"SpriteRenderer": {"sprite": "wall", "order": -1}},
            {"name": "under", "scale": [1.2, 4], "SpriteRenderer": {"sprite": "chequer"}}]})");
        under_ = &scene.Get<SpriteRenderer>("under");
        for (int index = 0; index < 60; ++index) {
            Object& piece = Object::Create("piece", &scene);
            piece.Add<SpriteRenderer>().sprite = sprites_[index % sprites_.size()];
            piece.SetPosition(Anywhere());
            pieces_.push_back(&piece);
        }
    }

    /// Moves, turns, stretches, mirrors, tints, fades, swaps or hides a few sprites.
    void ChangeAtRandom(bool turning) {
        // What lies under them all changes in every frame, so that all of it is drawn again.
        under_->color.g = 1 - under_->color.g;
        for (int change = 0; change < 3; ++change) {
            Object& piece = *pieces_[random_.Int(0, static_cast<int>(pieces_.size()) - 1)];
            SpriteRenderer& renderer = piece.Get<SpriteRenderer>();
            switch (random_.Int(0, 7)) {
                case 0: piece.SetPosition(Anywhere()); break;
                // When nothing is to be turned this sets the rotation to zero and draws no random
                // number, so the two modes follow different sequences.
                case 1: piece.SetLocalRotation(turning ? random_.Float(0, 360) : 0); break;
                case 2: piece.SetLocalScale({random_.Float(0.3F, 2.5F), random_.Float(0.3F, 2.5F)}); break;
                case 3: renderer.flipX = !renderer.flipX; break;
                case 4: renderer.color = {random_.Float(0, 1), random_.Float(0, 1), 1, renderer.color.a}; break;
                // Half of the time the piece becomes opaque again. If it just faded, hardly
                // anything would be left after a while that hides what lies beneath.
                case 5: renderer.color.a = random_.Chance(0.5F) ? 1 : random_.Float(0.2F, 1); break;
                case 6: renderer.sprite = random_.Pick(sprites_); break;
                default: piece.SetActive(!piece.IsActive());
            }
        }
    }

private:
    // Values in braces are evaluated from left to right, so the same seed gives the same positions
    // with every compiler. Arguments in round brackets would not promise that.
    Vec2 Anywhere() { return {random_.Float(-3, 3), random_.Float(-4, 4)}; }

    Random random_{7};
    SpriteRenderer* under_ = nullptr;
    std::vector<SpritePtr> sprites_;
    std::vector<Object*> pieces_;
};

TEST_F(Crowded, AFrameDrawnInPartsEqualsOneDrawnWhole) {
    // Not a pixel differs by the least step, neither where a piece cut from a sprite meets the next, nor on the edge of
    // a turned sprite, nor in the middle of one where rounding its texture coordinates could give another colour.
    for (const bool turning : {false, true}) {
        for (int frame = 0; frame < 120; ++frame) {
            ChangeAtRandom(turning);
            run.Draw();
            // The running renderer's frame has been patched through all the changes so far, and
            // the fresh one knows nothing of them. ASSERT stops at the first frame that differs,
            // as an error would be carried on into later ones.
            ASSERT_EQ(DifferingPixels(Service<Renderer>().LastFrame(), Renderer().Screenshot(), 0), 0)
                << "in frame " << frame << (turning ? ", turning" : "");
        }
    }
}

/// The window's height: as tall as the picture, or with bars above and below it.
class WindowThatKeepsItsPicture : public Changing, public testing::WithParamInterface<int> {};

TEST_P(WindowThatKeepsItsPicture, IsGivenOnlyWhatChanged) {
    const int height = GetParam();
    auto opened = Window::Open("", 300, height);
    ASSERT_TRUE(opened && opened->KeepsPicture());  // off screen, the window is a pixel buffer
    // The window is put in place before the resize, and the fixture's scene has been built by
    // then, so the new window starts without anything of the picture.
    Services::Current().Provide<Window>(std::move(opened));
    run.Resize(300, height);
    const auto [left, top, width, pictureHeight] = Service<Screen>().Picture();
    const auto shown = [&] {
        Image upsideDown(width, pictureHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // OpenGL counts rows from the bottom, so the picture's lowest row is the height less the
        // bar above and the picture itself. Rows are turned over below to match Image, which
        // counts from the top.
        glReadPixels(left, height - top - pictureHeight, width, pictureHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                     upsideDown.Pixels().data());
        Image window(width, pictureHeight);
        for (int y = 0; y < pictureHeight; ++y) {
            for (int x = 0; x < width; ++x) window.At(x, y) = upsideDown.At(x, pictureHeight - 1 - y);
        }
        return window;
    };
    // The window counts its rows upwards and a texture downwards, so a pixel whose centre lies on an edge may fall on
    // the other side of it.
    const int mostOnEdges = width * pictureHeight / 10000;
    for (int frame = 0; frame < 60; ++frame) {
        ChangeAtRandom(frame);
        run.Draw();
        ASSERT_LE(DifferingPixels(shown(), Whole(), kRounding), mostOnEdges) << "in frame " << frame;
        // This one is exact: both sides come from the same drawing, so what the window shows must
        // be what the renderer believes it has shown.
        ASSERT_EQ(Service<Renderer>().LastFrame(), shown()) << "in frame " << frame;
    }
}

// 300 by 500 lies between the two limits and is filled. 300 by 700 is narrower than nine to
// twenty, so the picture is about 667 high and has a bar above and below.
INSTANTIATE_TEST_SUITE_P(Changing, WindowThatKeepsItsPicture, testing::Values(500, 700));

TEST_F(Rendering, SideBarsKeepTheWallsColourBesideWhatSitsOnTheEdgeForAShortStretch) {
    auto opened = Window::Open("", 900, 600);
    ASSERT_TRUE(opened && opened->KeepsPicture());
    Services::Current().Provide<Window>(std::move(opened));
    run.Resize(900, 600);
    // A red handle on the left edge, half way up a green wall, a few bands tall.
    run.Build(R"({"SpriteRenderer": {"sprite": "wall"}, "children": [
        {"position": [-3.34, 0], "SpriteRenderer": {"sprite": "red"}}]})");
    run.Draw();
    // 600 * 3 / 4 = 450 is the picture's width, which leaves bars of 225 on either side.
    const int left = Service<Screen>().Picture().x;
    ASSERT_GT(left, 0);
    const auto barAt = [&](int rowFromTop) {
        Pixel pixel;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // Looks at the middle of the left bar, turning a row counted from the top into one counted
        // from the bottom.
        glReadPixels(left / 2, 600 - 1 - rowFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    // The handle is one unit tall and centred on row 300, and row 40 is well clear of it. The bar
    // must look the same at both and stay more green than red, so the handle's colour does not
    // spill into it.
    const Pixel beside = barAt(300);
    EXPECT_THAT(beside, IsAbout(barAt(40), 3));
    EXPECT_GT(beside.g, beside.r);
}

TEST_F(Rendering, APictureDrawnOnChangesOnlyWhereItWasDrawnOn) {
    const auto canvas = std::make_shared<RenderTarget>(200, 160);
    const auto dab = std::make_shared<Texture>(Image(8, 8, kBlue));
    Object& scene = run.Build(R"({"children": [{"SpriteRenderer": {"sprite": "wall"}},
        {"name": "canvas", "position": [0.3, -0.2], "scale": [2, -1.5], "rotation": 20, "SpriteRenderer": {}}]})");
    scene.Get<SpriteRenderer>("canvas").sprite = Sprite::FromTexture(canvas);
    const auto look = [] { return Compose(DrawList(WorldView()), LayerMask::All()); };
    const Material plain;
    Random random(3);
    for (int frame = 0; frame < 40; ++frame) {
        // Upright every other time, and a dab at the canvas's edge now and then.
        scene.Child("canvas").SetLocalRotation(frame % 2 ? 20 : 0);
        run.Draw();
        // Taken after the turn and before the dab, so the canvas's new pixels are the one thing in
        // which the two compositions differ.
        const Composition before = look();
        // The spot may begin four pixels outside the canvas or reach two past its far edges, which
        // checks that an area cut off by the edge is still tracked.
        const Rect spot{random.Float(-4, 190), random.Float(-4, 150), 12, 12};
        canvas->DrawPictures(*dab, {&spot, 1}, plain);
        int changed = 0;
        for (const PixelRect& area : ChangedAreas(before, look(), 768, 1024)) changed += area.width * area.height;
        EXPECT_LE(changed, 32 * 32 * 32) << "in frame " << frame;  // some squares, where the canvas shows 96,000 pixels
        run.Draw();
        // Finding a small area is not enough: the frame patched from it must still match a whole
        // one, which it would not if the area were too small or in the wrong place.
        ASSERT_LE(Difference(Service<Renderer>().LastFrame(), Renderer().Screenshot()), 2) << "in frame " << frame;
    }
}

TEST_F(Rendering, OnlyTheSurroundingsOfWhatMovedHaveChanged) {
    Object& scene = run.Build(R"({"SpriteRenderer": {"sprite": "wall"}, "children": [
        {"name": "piece", "position": [-3.2, 4.48], "SpriteRenderer": {"sprite": "red"}}]})");
    const auto look = [] { return Compose(DrawList(WorldView()), LayerMask::All()); };
    const Composition before = look();
    scene.Child("piece").SetPosition({0, 0});
    // The sprite moves from pixels 14 to 114 on both axes to 334 to 434 across and 462 to 562
    // down. Both the place it left and the one it reached are reported, widened to a grid: 334 to
    // 434 becomes 320 to 448.
    EXPECT_THAT(ChangedAreas(before, look(), 768, 1024),
                testing::ElementsAre(PixelRect{0, 0, 128, 128}, PixelRect{320, 448, 128, 128}));
}

TEST_F(Rendering, CapturesOnlyTheCamerasLayersOntoTransparency) {
    // The mask has no layer given and is not in the camera's culling mask, yet it still shapes the
    // flag. The wall is left out for its layer, so clear pixels appear where it would be.
    Object& scene =
        run.Build(R"({"Camera": {"cullingMask": ["shot"]}, "SpriteRenderer": {"sprite": "wall"}, "children": [
        {"position": [3.84, 0], "SpriteMask": {"sprite": "disc"}},
        {"position": [3.84, 0], "layer": "shot", "SpriteRenderer": {"sprite": "flag", "masking": "Inside"}}]})");
    // The right half of this rectangle is off the screen.
    const Image picture = Capture(scene.Get<Camera>(), Rect::Around({768, 512}, {200.7F, 100.2F}))->Read();
    // Fractions of a pixel are dropped from the size: 200.7 by 100.2 becomes 200 by 100.
    ASSERT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(200, 100));
    EXPECT_EQ(picture.At(90, 20), kRed);
    EXPECT_EQ(picture.At(90, 80), kBlue);
    // Inside the flag's square but outside the disc, so the mask has cut it away. The next spot is
    // past the screen's edge, where the flag goes on but nothing is captured.
    EXPECT_EQ(picture.At(53, 3), kClear);
    EXPECT_EQ(picture.At(110, 20), kClear);

    // A fringe would be a pixel that is darker than it is opaque.
    const Image rim = picture.Crop({0, 0, 200, 45});
    EXPECT_TRUE(std::ranges::all_of(rim.Pixels(), [](Pixel pixel) { return pixel.r == pixel.a; }));
    // Less than a pixel wide, the rectangle leaves nothing to capture and the result is null.
    EXPECT_EQ(Capture(scene.Get<Camera>(), {0, 0, 0.5F, 10}), nullptr);
}

TEST_F(Rendering, ParticlesWaitFlyAndDie) {
    auto& system =
        run.Build(R"({"ParticleSystem": {"sprites": ["white"], "startColor": "#ff0000", "playOnEnable": false,
        "delay": 0.5, "burst": 2, "even": true, "duration": 0.1, "speed": 2, "lifetime": 1.5}})")
            .Get<ParticleSystem>();
    run.Advance(1);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    run.Advance(0.4F);
    EXPECT_EQ(system.Count(), 0);
    // Now 1.5 seconds after Play, the burst is one second old because of the delay of 0.5. At a
    // speed of 2 its two particles are two units out, and even spreading puts them opposite each
    // other.
    run.Advance(1.1F);
    ExpectScreen({{{-2, 0}, kRed}, {{2, 0}, kRed}, {{0, 0}, kBackdrop}});
    // Brings their age to 1.6, past the lifetime of 1.5. With the duration over and no particle
    // left, the system stops by itself.
    run.Advance(0.6F);
    EXPECT_FALSE(system.IsPlaying());

    system.loop = true;
    system.burst = 0;
    system.rate = 20;
    system.Play();
    run.Advance(5);
    // Particles appear at 20 a second and live for 1.5, so about 30 exist at a time once the first
    // have died. Five seconds is well beyond the delay and one lifetime, and the margin of one
    // allows for where a frame falls.
    EXPECT_NEAR(system.Count(), 30, 1);
}

}  // namespace
}  // namespace hall
