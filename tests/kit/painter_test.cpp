/*
 * Paints with simulated touches and checks the result by reading pixels off screenshots, so a
 * failure shows up as a wrong colour at a known world position. The fixture pastes a few settings
 * into a scene description, steps one frame and hands out the painter. A test then strokes in
 * world units, which are turned into screen positions on the way. Making another canvas destroys
 * the one before, and each test ends by requiring an empty warning log.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "harness/test_run.h"
#include "kit/painter/finger_painting.h"
#include "kit/painter/paint_complete_checker.h"
#include "kit/painter/stroke.h"
#include "support/pictures.h"

namespace hall {
namespace {

class Painter : public testing::Test {
protected:
    Painter() { UseTestSprites(); }
    // The body runs while the members are still alive, so the log can be read here, and it covers
    // each test without a call of its own.
    ~Painter() override { EXPECT_THAT(run.log.warnings, testing::IsEmpty()); }

    /// A canvas of 4 x 4 world units round the origin, with a pen 0.4 wide and the given further settings.
    RenderTexturePainter& Make(const std::string& settings) {
        // Without this, the canvases of a test that loops over settings would lie on top of each
        // other and mix their colours.
        if (surface) surface->DestroyNow();
        // The settings follow a comma inside an open brace, so they must be bare key and value
        // pairs with no braces of their own.
        surface =
            run.Build(Text(R"({"ScribblePeopleTest": {"eyeshadow": "."}, "RenderTexturePainter": {"penTex": "disc",
            "brushScale": 0.4, "useSourceTexSize": false, "m_canvasWidth": 400, "m_canvasHeight": 400, "isAutoInit": true,)",
                           settings, "}}"));
        run.Step();
        return surface->Get<RenderTexturePainter>();
    }
    void Stroke(Vec2 from, Vec2 to) { run.Drag(WorldToScreen(from), WorldToScreen(to), 0.1F); }
    Pixel At(Vec2 world) { return PixelAt(run.Screenshot(), world); }

    TestRun run;
    Ref<Object> surface;
};

TEST_F(Painter, EveryModePaintsAlongTheStrokeAndNowhereElse) {
    struct Case {
        const char* settings;
        Pixel onStroke, elsewhere;
    };
    // Yellow pen and cyan canvas colour share only the green channel, hence green in the second
    // case. With the eraser the expectation turns round: the stroke bares the backdrop and the
    // untouched part keeps the blue of the picture.
    for (const auto& [settings, onStroke, elsewhere] : {
             Case{R"("paintType": "DrawLine", "m_penColor": "#00ff00")", kGreen, kBackdrop},
             Case{R"("paintType": "None", "m_penColor": "#ffff00", "m_canvasColor": "#00ffff00")", kGreen, kBackdrop},
             Case{R"("paintType": "Scribble", "m_sourceTex": "flag")", kRed, kBackdrop},
             Case{R"("paintType": "Scribble", "m_sourceTex": "flag", "m_isEraser": true)", kBackdrop, kBlue},
             Case{R"("paintType": "None", "m_sourceTex": "flag", "isShowSource": true, "m_isEraser": true)", kBackdrop,
                  kBlue},
         }) {
        for (const bool geometry : {false, true}) {
            SCOPED_TRACE(Text(settings, geometry ? " in lines" : " in stamps"));
            RenderTexturePainter& painter = Make(settings);
            painter.useVectorGraphic = geometry;
            Stroke({-1, 1}, {1, 1});
            run.Tap(WorldToScreen({1, -1}));
            const Image screen = run.Screenshot();
            // The pen reaches 0.2 to each side of the line at y = 1. So 1.15 is still inside its
            // edge, and -1.15 and 1.1 lie in the caps just beyond the two ends.
            for (const Vec2 point : {Vec2{0, 1.15F}, {-1.15F, 1}, {1.1F, 1}}) {
                EXPECT_THAT(PixelAt(screen, point), IsAbout(onStroke));
            }
            // Neither the tap that did not move, nor the way to it.
            for (const Vec2 point : {Vec2{1, -1}, {1, -0.2F}}) EXPECT_THAT(PixelAt(screen, point), IsAbout(elsewhere));
        }
    }
}

TEST_F(Painter, FollowsItsObjectOffsetAndMask) {
    Make(R"("paintType": "DrawLine", "m_maskTex": "disc")");
    // The canvas now spans -1 to 3 on both axes, and the quarter turn leaves that square where it
    // is.
    surface->SetPosition({1, 1});
    surface->SetLocalRotation(90);
    auto& finger = surface->Get<ScribblePeopleTest>();
    finger.Init({0, 100});
    Stroke({0, -1}, {2, -1});
    EXPECT_THAT(At({1, 0}), IsAbout(kBackdrop)) << "painting is not allowed yet";

    finger.SetEnabled(true);
    // The offset of 100 pixels lifts the paint by one world unit, so a finger at 1.5 marks 2.5.
    // The point (2.8, 2.5) is on the canvas but about 2.3 from its centre, more than the radius of
    // 2 that a disc filling it has.
    Stroke({-1, 1.5F}, {3, 1.5F});
    EXPECT_THAT(At({1, 2.5F}), IsAbout(kRed));
    EXPECT_THAT(At({2.8F, 2.5F}), IsAbout(kBackdrop)) << "outside the mask";

    // A stroke that is cut short does not join on to the next.
    run.Press(WorldToScreen({0, 0}));
    finger.SetEnabled(false);
    run.Release(WorldToScreen({0, 0}));
    finger.SetEnabled(true);
    // With the offset this paints at y = 1 from x = 2. Had the broken stroke at x = 0 been joined
    // to it, the line would run through (1, 1).
    Stroke({2, 0}, {2.2F, 0});
    EXPECT_THAT(At({1, 1}), IsAbout(kBackdrop));
}

TEST_F(Painter, ErasesAndThenPaintsAsBefore) {
    RenderTexturePainter& painter = Make(R"("paintType": "None")");
    Stroke({-1, 0}, {1, 0});
    painter.SetErase(true);
    Stroke({0, -1}, {0, 1});
    EXPECT_THAT(At({0, 0}), IsAbout(kBackdrop));
    painter.SetErase(false);
    painter.penColor = {0, 0, 1, 1};
    painter.ClickDraw(WorldToScreen({0.8F, 0}), nullptr, nullptr, 0.2F);
    EXPECT_THAT(At({0.8F, 0}), IsAbout(kBlue));
    // This point is on the first stroke and clear of the erased column round x = 0, so it also
    // shows that a new pen colour leaves old paint alone.
    EXPECT_THAT(At({-0.8F, 0}), IsAbout(kRed));
}

TEST_F(Painter, CompletesResetsAndDisposes) {
    RenderTexturePainter& painter = Make(R"("m_sourceTex": "flag")");
    const auto canvas = painter.renderTexture();
    painter.Init();
    // A second Init keeps the texture that is already there.
    EXPECT_EQ(painter.renderTexture(), canvas);
    run.Draw();
    painter.ShowScribbleComplete();
    EXPECT_TRUE(run.Draw());
    // No stroke went near this corner, so blue here means that the whole picture was filled in.
    EXPECT_THAT(At({1.9F, -1.9F}), IsAbout(kBlue));
    painter.ResetCanvas();
    EXPECT_THAT(At({1.9F, -1.9F}), IsAbout(kBackdrop));

    painter.Dispose();
    EXPECT_EQ(surface->TryGet<MeshRenderer>(), nullptr);
    // A stroke on a disposed painter must do no harm. The comparison with a fresh image below
    // checks the new size of 100 instead of 400 and the contents in one go.
    Stroke({-1, 0}, {1, 0});
    painter.useSourceTexSize = true;
    painter.Init();
    EXPECT_EQ(painter.renderTexture()->Read(), Image(100, 100));
}

TEST_F(Painter, CyclesThroughAnyNumberOfColours) {
    // With no colours the pen stays red, with one it keeps that one, and with two it has moved on
    // to the second by the end of the stroke.
    for (const auto& [colours, last] :
         {std::pair{"[]", kRed}, {R"(["#0000ff"])", kBlue}, {R"(["#0000ff", "#00ff00"])", kGreen}}) {
        Make(Text(R"("paintType": "DrawColorfulLine", "colorChangeRate": 2, "paintColorful": )", colours));
        run.Press(WorldToScreen({-1.5F, 0}));
        run.Slide(WorldToScreen({-1.5F, 0}), WorldToScreen({1.5F, 0}), 1.5F);
        run.Release(WorldToScreen({1.5F, 0}));
        EXPECT_THAT(At({1.5F, 0}), IsAbout(last, 80)) << colours;
    }
}

TEST_F(Painter, SpacesStampsEvenlyEvenWithAStepOfZero) {
    // A length of 100 in steps of 2 gives 50 positions and not 51, so only one of the two ends is
    // counted.
    EXPECT_EQ(StepsAlong({0, 0}, {100, 0}, 2, 0.25F).size(), 50);
    // A step of zero would make no headway along the stroke if it were taken literally. The test
    // passes only if the stroke ends and its middle is painted.
    Make(R"("paintType": "DrawLine", "useVectorGraphic": false, "drawLerpDamp": 0)");
    Stroke({0, 0}, {0.5F, 0});
    EXPECT_THAT(At({0.25F, 0}), IsAbout(kRed));
}

TEST_F(Painter, TheCheckerMeasuresWhatWasCovered) {
    RenderTexturePainter& painter = Make(R"("paintType": "DrawLine")");
    auto& checker = surface->Add<PaintCompleteChecker>();
    run.Step();
    EXPECT_EQ(checker.Progress(), 0);
    checker.canResetData = true;
    checker.SetDataByTexture(*painter.penTex, *painter.penTex, 0.4F, 0.5F);
    EXPECT_EQ(checker.checkData->gridSize.x, 10);

    // EndDraw closes each sweep, which keeps it a stroke of its own.
    const auto sweep = [&checker](float y) {
        checker.Drawing(WorldToScreen({-1, y}));
        checker.Drawing(WorldToScreen({1, y}));
        checker.EndDraw();
    };
    sweep(0.15F);
    sweep(0.35F);
    // Two sweeps through the upper half cover a little under half of the points, and the three
    // lower ones then complete it.
    EXPECT_NEAR(checker.Progress(), 0.45F, 0.06F);
    for (const float y : {0.0F, -0.2F, -0.4F}) sweep(y);
    EXPECT_EQ(checker.Progress(), 1);

    checker.Reset();
    checker.ClickDraw(WorldToScreen({0, 0}));
    // Progress is a share from 0 to 1, so multiplying by the number of points gives the points
    // covered: nine for a single tap.
    EXPECT_NEAR(checker.Progress() * static_cast<float>(checker.checkData->checkPoints.size()), 9, 0.01F);
}

}  // namespace
}  // namespace hall
