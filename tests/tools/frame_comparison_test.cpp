/*
 * Checks the picture comparison and the tally built on it. Small drawings made of characters are
 * turned into images that differ from a plain one by known amounts, so the tests can state the
 * exact pixel counts, region bounds and greatest channel difference they expect.
 */
#include "play/frame_comparison.h"

#include <gtest/gtest.h>

namespace hall::play {
namespace {

/// A picture drawn in parts against a plain whole one: '#' differs by 50 in red, '~' by 2 in blue, '+' by 3 in alpha.
FrameDifference CompareWithWhole(const std::vector<std::string>& rows) {
    const Pixel plain{100, 100, 100, 255};
    Image whole(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), plain);
    Image drawn = whole;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            Pixel& pixel = drawn.At(x, y);
            if (rows[y][x] == '#') pixel.r = 150;
            if (rows[y][x] == '~') pixel.b = 98;
            if (rows[y][x] == '+') pixel.a = 252;
        }
    }
    return Compare(drawn, whole);
}

TEST(FrameComparison, FindsTheLargestRegionOfTouchingPixels) {
    // Expected are the pixels that differ, the size of the largest region, its bounds as x, y,
    // width and height, and the greatest difference. In the case with 9 pixels the left region has
    // 4 and the right one 5, in columns 3 and 4 over all four rows; the '~' beside it is too faint
    // to join.
    const std::pair<std::vector<std::string>, FrameDifference> cases[] = {
        {{"....", "...."}, {}},
        {{"~~~~", "~~~~"}, {0, 0, {}, 2}},  // within the tolerance
        {{"....", ".+.."}, {1, 1, {1, 1, 1, 1}, 3}},
        {{"#...", ".#.."}, {2, 2, {0, 0, 2, 2}, 50}},  // corner to corner
        {{"#.#.", "...."}, {2, 1, {0, 0, 1, 1}, 50}},
        {{"...#", "#..."}, {2, 1, {3, 0, 1, 1}, 50}},  // the ends of two rows are not neighbours
        {{"#..#.", "#..##", "##..#", "...~#"}, {9, 5, {3, 0, 2, 4}, 50}},
        {{".#.", "#.#", ".#."}, {4, 4, {0, 0, 3, 3}, 50}},
    };
    for (const auto& [rows, expected] : cases) {
        const FrameDifference found = CompareWithWhole(rows);
        EXPECT_EQ(found.pixels, expected.pixels) << rows.front();
        EXPECT_EQ(found.largestRegion, expected.largestRegion) << rows.front();
        EXPECT_EQ(found.regionBounds, expected.regionBounds) << rows.front();
        EXPECT_EQ(found.mostApart, expected.mostApart) << rows.front();
    }
}

TEST(FrameComparison, PicturesOfDifferentSizesDifferEverywhere) {
    const FrameDifference found = Compare(Image(3, 2), Image(2, 4));
    // The 8 is the area of the second picture, 2 by 4; the first has just 6 pixels.
    EXPECT_EQ(found.largestRegion, 8);
    EXPECT_EQ(found.mostApart, 255);
}

TEST(FrameComparison, TalliesOnlyTheFramesThatDiffer) {
    FrameTally tally;
    // A difference of 2 is within the tolerance, so this frame is compared but leaves no note.
    tally.Add(CompareWithWhole({"~."}), "first");
    tally.Add(CompareWithWhole({"#", "#"}), "second");
    tally.Add(CompareWithWhole({"+.+"}), "third");
    tally.Add(CompareWithWhole({"++."}), "fourth");
    EXPECT_EQ(tally.compared, 4);
    EXPECT_EQ(tally.differing, 3);
    EXPECT_EQ(tally.largestRegion, 2);
    EXPECT_EQ(tally.mostApart, 50);
    // Second and fourth have two pixels side by side; the two in third are apart.
    EXPECT_EQ(tally.touching, 2);
    ASSERT_EQ(tally.notes.size(), 3U);
    EXPECT_EQ(tally.notes[0], "second: 2 pixels differ, 2 touching in 1x2 at 0,0, up to 50 apart");
}

}  // namespace
}  // namespace hall::play
