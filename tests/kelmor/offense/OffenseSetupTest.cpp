/*
 * Checks which offences an OffenseSetup plants, and the fine, response text and overload that go
 * with them. Setups are written as asset text, built up from Pool fragments, and Plant draws from
 * each one 200 times to collect the distinct outcomes. Comparing whole sets of outcomes shows both
 * that the expected combinations occur and that no others do.
 */
#include <fmt/format.h>

#include <set>

#include "kelmor/car/CarTypeSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/OffenseSetup.h"
#include "kelmor/offense/data/WeightOffenseData.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using Outcomes = std::set<std::string>;

class OffenseSetupTest : public Testing::GameTest {
protected:
    OffenseSetupTest() {
        // Locked, Unlisted and Barred each fail for a different reason: a guide the visit does not
        // have, no guide at all, and an extra condition that is false. A, B and C are eligible.
        AddAssets(R"(
BoolVariableSO: {NeverVar: false}
GuideSO: {Read: , Unread: }
OffenseSO:
  A:
    relatedGuideSO: Read
    finePerCarTypeList: [[CarClass, 5], [VanClass, 7], [CarClass, 9]]
    responseTextList: [[Obscured, ""], [Obscured, Offense/Weight]]
  B: {relatedGuideSO: Read}
  C: {relatedGuideSO: Read}
  Locked: {relatedGuideSO: Unread}
  Unlisted:
  Barred: {relatedGuideSO: Read, extraUnlockConditions: [NeverVar]}
)");
    }

    // Pool("Plate", "B", 0.5f) gives "{chance: 0.5, offenseData: {PlateOffenseData: {offenseSO:
    // B}}},". The trailing comma lets fragments be joined by plain addition.
    static std::string Pool(std::string_view kind, std::string_view offense, float chance = 0) {
        return fmt::format("{{chance: {}, offenseData: {{{}OffenseData: {{offenseSO: {}}}}}}},", chance, kind, offense);
    }

    /// Every set of offences that the setup plants in many visits.
    static Outcomes Plant(std::string_view setup) {
        const GuideList guides{&Asset<GuideSO>("Read")};
        Outcomes outcomes;
        for (int visit = 0; visit < 200; ++visit) {
            std::string names;
            for (const auto& offense : Asset<OffenseSetupSO>(setup).offenseSetup.GetOffenseList(guides)) {
                names += offense->GetOffenseSO()->Name();
            }
            // Sorting the letters makes AB and BA one outcome, so the order of planting does not
            // matter.
            std::ranges::sort(names);
            outcomes.insert(names);
        }
        return outcomes;
    }
};

TEST_F(OffenseSetupTest, PlantsWhatIsUnlockedWithinItsCounts) {
    const std::string random = "isRandomizeOffense: true,";
    const std::string neverByChance = Pool("Plate", "A") + Pool("Weight", "B") + Pool("Money", "C");
    // The upper count is exclusive: 2 to 3 gives pairs and never all three. Pools with zero chance
    // are still drawn to reach the minimum, and a minimum of 9 stops at the three available.
    // Without a maximum, one offence comes out even when the minimum is 9.
    const struct {
        std::string settings, pools;
        Outcomes outcomes;
    } CASES[] = {
        {"", Pool("Plate", "Locked") + Pool("Weight", "Unlisted") + Pool("Money", "Barred") + "{chance: 1}", {""}},
        // The first eligible pool of each class, whatever the chances and the counts.
        {"", Pool("Plate", "Locked") + Pool("Plate", "A") + Pool("Plate", "C") + Pool("Weight", "B"), {"AB"}},
        // A plate pool shuts out the parity even when it then misses its own roll, but not while it is locked.
        {random, Pool("OddEvenPolicy", "A", 1) + Pool("Plate", "B", 0.5f), {"", "B"}},
        {"", Pool("OddEvenPolicy", "A") + Pool("Plate", "Locked"), {"A"}},
        {random, Pool("Plate", "A", 1) + Pool("Weight", "B", 1) + Pool("Money", "C", 1), {"A", "B", "C"}},
        {random + "minOffenseCount: 2, maxOffenseCount: 3,", neverByChance, {"AB", "AC", "BC"}},
        {random + "minOffenseCount: 9, maxOffenseCount: 9,", neverByChance, {"ABC"}},
        {random + "minOffenseCount: 9,", neverByChance, {"A", "B", "C"}},
    };
    for (size_t i = 0; i < std::size(CASES); ++i) {
        AddAssets(fmt::format("OffenseSetupSO: {{Setup{}: {{offenseSetup: {{{} offensePoolList: [{}]}}}}}}", i,
                              CASES[i].settings, CASES[i].pools));
    }
    for (size_t i = 0; i < std::size(CASES); ++i) EXPECT_EQ(Plant(fmt::format("Setup{}", i)), CASES[i].outcomes) << i;
}

// CarClass is listed twice and the first entry, 5, wins over 9. Responses skip an entry with empty
// text, so the second Obscured answers. An unlisted car type costs 0, and keys are case-sensitive.
TEST_F(OffenseSetupTest, TheFirstUsableFineAndResponseAnswer) {
    const auto& offense = Asset<OffenseSO>("A");
    EXPECT_EQ(offense.GetFines(&Asset<CarTypeSO>("CarClass")), 5);
    EXPECT_EQ(offense.GetFines(&Asset<CarTypeSO>("LorryClass")), 0);
    EXPECT_EQ(offense.GetResponseText("Obscured"), "Over the weight limit");
    EXPECT_EQ(offense.GetResponseText("obscured"), "");
}

TEST_F(OffenseSetupTest, AnOverloadIsOneToNinePerCent) {
    std::set<float> weights;
    // One per cent of 2000 is 20, so 1 to 9 per cent gives 2020 to 2180, without 2000 or 2200. The
    // floats are compared exactly, so each weight must come out whole.
    for (int visit = 0; visit < 200; ++visit) weights.insert(WeightOffenseData().GetTotalWeight(2000));
    EXPECT_EQ(weights, (std::set<float>{2020, 2040, 2060, 2080, 2100, 2120, 2140, 2160, 2180}));
}

}  // namespace
}  // namespace Kelmor
