/*
 * Plays the juice game and checks layers of fruit by height, by pixel and by what they pay.
 * JuiceBar starts at a level with the wanted number of fruits and cooks up to the fruit list; Pour
 * then fills one layer to its mark and Level reads its height. Tests leave that routine on purpose
 * by holding too long, repeating a fruit, adding too much ice or saving early. Fruit comes before
 * ice, and ice before the decoration, so later steps are reached by cooking on.
 */
#include "engine/ui/ui_rect.h"
#include "games/savoury/juice/juice_ui.h"
#include "games/savoury/juice/juice_world.h"
#include "kit/pictures.h"
#include "play/recipes/pouring.h"
#include "support/kitchen.h"
#include "support/pictures.h"

namespace hall {
namespace {

/// The first level that orders one, two, three and four fruits.
constexpr std::array kLevelWithFruits{1, 6, 17, 30};

// Colour parts are cut to bytes, not rounded: 0.5 becomes 127. Alpha is set to 255 whatever the
// colour holds.
Pixel PixelOf(Color color) {
    const auto byte = [](float part) { return static_cast<uint8_t>(part * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), 255};
}

struct JuiceBar : Kitchen {
    // Takes 1 to 4 fruits, and at() throws for anything else; 3 fruits start level 17. The body
    // may use ui and juicer because members are set up before it runs.
    explicit JuiceBar(int fruits) : Kitchen("juice", kLevelWithFruits.at(fruits - 1)) {
        player.CookUntil([&] { return player.Sees(*ui.fruitScroll); });
        // Fails if the level data no longer matches the table of levels above.
        EXPECT_EQ(std::ssize(ui.demandInfo.fruit), fruits);
    }

    void Pour(int fruit) {
        player.TapItem(*ui.fruitScroll, fruit);
        play::PourToMark(player, juicer);
    }
    // The height is relative to the layer's parent, so heights of different layers can't be
    // compared directly.
    float Level(int layer) const { return juicer.LayerAt(layer).LocalPosition().y; }

    // Both references need the player from Kitchen, which is built first as the base. They point
    // into the present screen, so a test that retries would have to fetch them again.
    UI_juicegame& ui = player.Ui<UI_juicegame>();
    LayerPour& juicer = player.World("juicegame/machine").Get<LayerPour>();
};

TEST(Juice, HasSoundLevels) {
    ExpectSoundLevels("juice", {{.member = "fruit", .family = "juice_fruit", .last = 15, .most = 4},
                                {.member = "ice", .family = "", .last = 7},
                                {.member = "decor", .family = "juice_decor", .last = 6}});
}

TEST(Juice, EveryLevelCanBeWon) {
    ExpectPerfectLevels("juice", [](const std::string&) { return Pay{.coins = 60}; });
}

TEST(Juice, ForgivesMistakesAndMischief) { ExpectForgiving("juice"); }

TEST(Juice, EveryLayerIsSeenToEndAtItsMark) {
    for (int fruits = 1; fruits <= 4; ++fruits) {
        JuiceBar bar(fruits);
        // Fruit n goes into layer n, which is why fruitColor(layer) is the colour to look for
        // below.
        for (int layer = 1; layer <= fruits; ++layer) bar.Pour(layer);
        EXPECT_TRUE(bar.player.CanSave());
        bar.run.Advance(4);

        const Image screen = bar.run.Screenshot();
        for (int layer = 1; layer <= fruits; ++layer) {
            SCOPED_TRACE(Text("layer ", layer, " of ", fruits));
            const Vec2 mark = bar.player.World(Text("cup/line", fruits, "/", layer)).Position();
            const auto isJuice = IsAbout(PixelOf(juicegameC::fruitColor(layer)));
            // The juice must show 0.07 below the mark and be gone 0.07 above it, so its edge may
            // be off by less than that.
            EXPECT_THAT(PixelAt(screen, mark - Vec2{0, 0.07F}), isJuice);
            EXPECT_THAT(PixelAt(screen, mark + Vec2{0, 0.07F}), testing::Not(isJuice));
        }
    }
}

TEST(Juice, AHeldPourMayPassItsBandUntilItIsLetGoOrRunsOver) {
    for (const bool letGo : {true, false}) {
        JuiceBar bar(1);
        bar.player.TapItem(*bar.ui.fruitScroll, 1);
        bar.player.hand.Grab(bar.juicer.Child("open"));
        bar.player.hand.WaitUntil([&] { return bar.Level(1) > -0.6F; });
        // The level is past the band, yet nothing is judged while the button is held. Letting go
        // now leaves the juice near -0.6, and holding on lets it rise to the limit at 0; neither
        // can be saved.
        EXPECT_TRUE(bar.juicer.IsArmed());

        if (letGo) bar.player.hand.Release();
        EXPECT_TRUE(bar.player.hand.WaitUntil([&] { return !bar.juicer.IsArmed(); }));
        EXPECT_NEAR(bar.Level(1), letGo ? -0.6F : 0, 0.03F);
        EXPECT_FALSE(bar.player.CanSave());
    }
}

TEST(Juice, ASpillStartsTheFruitsAgainWithNoMarkLeftAndNothingLost) {
    JuiceBar bar(3);
    bar.Pour(2);
    bar.player.TapItem(*bar.ui.fruitScroll, 4);
    bar.player.hand.Grab(bar.juicer.Child("open"));
    // The fruit list coming back is the sign that the held pour has run over.
    ASSERT_TRUE(bar.player.hand.WaitUntil([&] { return bar.player.Sees(*bar.ui.fruitScroll); }));
    bar.player.hand.Release();

    // Both layers are back where they started, the good first one included. Cooking on still
    // reaches 3 stars, so a spill costs nothing.
    EXPECT_EQ(bar.Level(1), -3.1F);
    EXPECT_EQ(bar.Level(2), 0);
    for (const Object* mark : bar.player.World("cup/line3").Children()) EXPECT_FALSE(mark->IsActive());
    bar.player.Cook();
    EXPECT_EQ(bar.data.starNum, 3);
}

TEST(Juice, FruitsCountInAnyOrderButNotTwice) {
    // Fruits 2 and 1 fill the order in reverse and earn all 1.5 stars. Fruit 2 twice earns no star
    // and only 10 coins.
    for (const auto& [second, stars, coins] : {std::tuple{1, 1.5F, 30}, {2, 0.0F, 10}}) {
        JuiceBar bar(2);
        bar.Pour(2);
        bar.Pour(second);
        bar.player.CookUntil([&] { return bar.player.Sees("icegame"); });

        EXPECT_EQ(bar.data.starNum, stars);
        EXPECT_EQ(bar.data.coinNum, coins);
        // All layers end in one colour: the ordered mix, or fruit 2's own colour, since mixing it
        // with itself changes nothing.
        const Color mixed = stars > 0 ? bar.ui.demandInfo.juicecolor : juicegameC::fruitColor(2);
        for (const Object* layer : bar.juicer.Layers()) EXPECT_EQ(PictureOf(*layer).color, mixed);
    }
}

TEST(Juice, TooManyCubesSpoilTheCountButAllStayInTheGlass) {
    JuiceBar bar(1);
    bar.player.CookUntil([&] { return bar.player.Sees("icegame"); });
    const Object& ice = bar.player.World("cup/ice");
    while (ice.Children().size() < 50) bar.player.hand.Tap(bar.player.World("icegame/icecup"));
    bar.Save();
    bar.run.Advance(4);

    EXPECT_EQ(bar.data.starNum, 1.5F);
    // All 50 cubes drop, but 12 are left active at the end. The 1.5 stars are those of the fruit,
    // so the ice added none.
    EXPECT_EQ(std::ranges::count_if(ice.Children(), &Object::IsActive), 12);
    for (const Object* cube : ice.Children()) {
        if (!cube->IsActive()) continue;  // melted
        EXPECT_LT(std::abs(cube->LocalPosition().x), 1);
        EXPECT_THAT(cube->LocalPosition().y, testing::AllOf(testing::Gt(-1.2F), testing::Lt(1.5F)));
    }
}

TEST(Juice, TheEdgesOfTheMetersZoneAreMisses) {
    JuiceBar bar(1);
    const DecorMeter& meter = *bar.ui.meter;
    // With the fill at 40, the zone lies between 70 and 140, and the pointer must be strictly
    // inside it.
    RectOf(meter.Child("fill")).SetAnchoredX(40);
    for (const auto& [pointer, hit] : {std::pair{70.0F, false}, {71.0F, true}, {139.0F, true}, {140.0F, false}}) {
        RectOf(meter.Child("point")).SetAnchoredX(pointer);
        EXPECT_EQ(meter.IsInZone(), hit) << pointer;
    }
}

TEST(Juice, ADecorationDroppedTooSoonStaysWhereItSwungAndPaysTheConsolation) {
    JuiceBar bar(1);
    Object& decor = bar.player.World("decorgame/decor");
    bar.player.CookUntil([&] { return decor.IsActive(); });
    const int coins = bar.data.coinNum;
    // Saves as soon as the decoration appears, while it is still left of the cup. It joins the cup
    // without falling or moving to the middle.
    bar.Save();
    bar.run.Advance(1);

    EXPECT_EQ(bar.data.coinNum, coins + 5);
    EXPECT_EQ(decor.Parent(), &bar.player.World("cup"));
    EXPECT_LT(decor.Position().x, -0.6F);
    EXPECT_NEAR(decor.Position().y, 1, 0.001F);
}

}  // namespace
}  // namespace hall
