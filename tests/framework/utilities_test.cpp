/*
 * Gives the CSV reader, the rectangle and shuffle helpers and the transform setters small inputs
 * with results worked out by hand.
 */
#include <gmock/gmock.h>

#include "framework/utilities/csv.h"
#include "framework/utilities/math_util.h"
#include "framework/utilities/transform_extension.h"
#include "harness/test_run.h"
#include "support/matchers.h"

namespace hall {
namespace {

TEST(CSV, SplitsRowsAndFields) {
    // A carriage return ends a row, with or without a line feed after it, while a lone line feed
    // is ordinary text. Inside quotes a doubled quote stands for one and a carriage return is
    // kept. A blank row holds one empty field, and a final row end adds no further row.
    const std::pair<const char*, std::vector<CSV::Row>> cases[] = {
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b\nc", "d"}}},
        {"\"x,\"\"y\r\",z\"z", {{"x,\"y\r", "z\"z"}}},
        {"a,", {{"a", ""}}},
        {"a\r\rb\r", {{"a"}, {""}, {"b"}}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
    // An absent text gives no value at all, unlike an empty text, which gives an empty table.
    EXPECT_FALSE(CSV::Decode(std::nullopt));
}

TEST(MathUtil, TouchingIsNotIntersectingAndNegativeSizesCount) {
    EXPECT_FALSE(MathUtil::Intersect({0, 0, 1, 1}, {1, 0, 1, 1}));
    // The second rectangle runs from 1.5 back to 0.5 on both axes, so it overlaps the first
    // between 0.5 and 1.
    EXPECT_TRUE(MathUtil::Intersect({0, 0, 1, 1}, {1.5F, 1.5F, -1, -1}));
}

TEST(MathUtil, ShufflesWithoutLosingAnything) {
    TestRun run;
    // The repeated 8 shows that equal items are both kept.
    const std::vector items{1, 2, 3, 4, 5, 6, 7, 8, 8};
    const std::vector shuffled = MathUtil::RandomSort(items);
    EXPECT_NE(shuffled, items);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(items));
}

TEST(TransformExtension, TellsTheWorldFromTheParent) {
    TestRun run;
    Object& child = run.Build(R"({"position": [10, 20], "children": [{"name": "a", "position": [1, 2]}]})").Child("a");
    // The child starts at 10 + 1, 20 + 2 in the world. X is set in world terms and becomes 3; y is
    // set within the parent and becomes 20 + 5 = 25.
    TransformExtension::SetPosX(child, 3);
    TransformExtension::SetLocalPosY(child, 5);
    EXPECT_THAT(child.Position(), IsNear({3, 25}));
}

}  // namespace
}  // namespace hall
