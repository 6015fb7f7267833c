/*
 * Checks the bounds of random draws, using a fixed seed so that runs repeat.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::set<int> Drawn(int from, int to) {
    RandomGenerator random(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(from, to));
    return drawn;
}

TEST(RandomTest, WholeNumbersIncludeTheFirstBoundOnly) {
    EXPECT_THAT(Drawn(2, 5), ElementsAre(2, 3, 4));
    // Reversed bounds keep the rule: 5 can be drawn and 2 cannot.
    EXPECT_THAT(Drawn(5, 2), ElementsAre(3, 4, 5));
    EXPECT_THAT(Drawn(3, 3), ElementsAre(3));
    // The width of this range overflows an int.
    EXPECT_EQ(Drawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST(RandomTest, RealsStayBetweenReversedBoundsAndNothingCannotBePicked) {
    RandomGenerator random(1);
    // Within 3 of 1 means from -2 to 4.
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(random.Range(4.0f, -2.0f), 1, 3);
    const std::vector<int> nothing;
    EXPECT_THROW(random.Pick(nothing), std::out_of_range);
}

}  // namespace
}  // namespace Engine
