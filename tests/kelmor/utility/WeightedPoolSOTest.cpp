/*
 * Draws from three weighted pools written as assets and checks which items come up, and how often.
 */
#include <map>

#include "engine/reflect/Type.h"
#include "kelmor/utility/WeightedPoolSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

class WeightedWordPoolSO : public WeightedPoolSO<std::string> {};
ENGINE_REGISTER(WeightedWordPoolSO);

using WeightedPoolSOTest = Testing::GameTest;

TEST_F(WeightedPoolSOTest, DrawsInProportionToThePositiveWeights) {
    AddAssets(R"(
WeightedWordPoolSO:
  Mixed: [[1, x], [0, y], [-5, y], {weight: 3, item: z}]
  Weightless: [[0, first], [-1, second]]
  Empty:
)");
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[Asset<WeightedWordPoolSO>("Mixed").GetRandomItem()];
    // Only 1 and 3 are positive, so x is due 4000 * 1 / 4 = 1000 draws, and the sum below leaves
    // none for y.
    EXPECT_NEAR(counts["x"], 1000, 100);
    EXPECT_EQ(counts["x"] + counts["z"], 4000);

    // With no positive weight in the pool, the first item is drawn.
    EXPECT_EQ(Asset<WeightedWordPoolSO>("Weightless").GetRandomItem(), "first");
    EXPECT_EQ(Asset<WeightedWordPoolSO>("Empty").GetRandomItem(), "");
}

}  // namespace
}  // namespace Kelmor
