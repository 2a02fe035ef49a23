/*
 * Cooks every food of the game at one level and checks that the shape of the window doesn't
 * matter. The first test plays whole orders through play::Play in a tall and a wide window. The
 * second calls Serve twice, with and without resizing, and compares the served pictures. Serve
 * drives the player itself, so that it can resize between moves and then read the result from the
 * shared GameData while its run still lives.
 */
#include <gmock/gmock.h>

#include "framework/progress/game_data.h"
#include "framework/progress/stars.h"
#include "play/order.h"

namespace hall {
namespace {

constexpr int kLevel = 30;

class EveryFood : public testing::TestWithParam<std::string> {};

TEST_P(EveryFood, IsWonOnATallScreenAndInAWideWindow) {
    for (const auto& [width, height] : {std::pair{540, 1200}, {1600, 720}}) {
        const play::Outcome outcome =
            play::Play({.food = GetParam(), .level = kLevel, .options = {.width = width, .height = height}});
        EXPECT_TRUE(outcome.finished) << width;
        EXPECT_THAT(outcome.warnings, testing::IsEmpty()) << width;
        EXPECT_GE(StarsRoundedDown(outcome.stars), 3) << width;
    }
}

/// The share of the served picture that is food, and the picture's size in the art's own pixels.
std::pair<float, Vec2> Serve(const std::string& food, bool resizing) {
    const std::pair<int, int> shapes[] = {{1400, 700}, {540, 1200}, {900, 1200}, {480, 640}};
    TestRun run;
    GameData& data = GameData::Instance();
    data.currentlevel = kLevel;
    run.Enter(food);
    play::Player player(run, play::Style::Perfect);

    // Between moves, as the hand that resizes a window holds nothing else.
    int resizes = 0;
    player.CookUntil([&] {
        // Resizes at most once per check and about every 200 frames: the third, with resizes at 2,
        // waits until frame 400 has passed. The shapes start over after the fourth.
        if (resizing && player.Frames() > 200 * resizes) {
            const auto [width, height] = shapes[resizes++ % std::size(shapes)];
            run.Resize(width, height);
            run.Step();
        }
        return data.gameComplete;
    });
    EXPECT_GE(StarsRoundedDown(data.starNum), 3);
    EXPECT_THAT(run.log.warnings, testing::IsEmpty());

    const Image picture = data.foodSprite->ReadInk();
    int solid = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) solid += picture.At(x, y).a > 127;
    }
    // The pizza is served as its box, which is no photograph.
    const float scale = food == "pizza" ? 1 : data.designScale;
    return {static_cast<float>(solid) / static_cast<float>(picture.Width() * picture.Height()),
            data.foodSprite->size / scale};
}

TEST_P(EveryFood, ComesOutTheSameWhenTheWindowIsResizedInMidOrder) {
    const auto [steadyShare, steadySize] = Serve(GetParam(), false);
    const auto [share, size] = Serve(GetParam(), true);
    EXPECT_NEAR(share, steadyShare, 0.03);
    EXPECT_LT(Distance(size, steadySize), 4);
    // Two empty or two fully opaque pictures would also agree with each other, so the share itself
    // must be plausible.
    EXPECT_THAT(share, testing::AllOf(testing::Gt(0.1F), testing::Lt(0.95F))) << "food, on transparency";
}

// The food becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Window, EveryFood, testing::ValuesIn(GameData().allGame),
                         [](const auto& food) { return food.param; });

}  // namespace
}  // namespace hall
