/*
 * Checks how a driver's payment is put together from fixed notes and a weighted pool, and what the
 * content check says about unusable cash and tolls. GetCashList takes the amount and whether the
 * driver is vulnerable, and it changes the distribution by using up fixed notes.
 */
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/cashier/CashWeightedPoolSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

class CashDistributionTest : public Testing::GameTest {
protected:
    CashDistributionTest() { AddAssets("CashWeightedPoolSO: {FivesAndTens: [[1, Note5], [1, Note10]]}"); }

    static CashDistribution With(CashList fixed) {
        return {std::move(fixed), &Asset<CashWeightedPoolSO>("FivesAndTens")};
    }
    static std::vector<int> ValuesOf(const CashList& cashList) {
        std::vector<int> values;
        for (const auto& cashSO : cashList) values.push_back(cashSO->value);
        return values;
    }
};

TEST_F(CashDistributionTest, FixedNotesAreGivenOnceForEachCloneAndOnlyWhenTheyFit) {
    CashDistribution pocket = With({&Asset<CashSO>("Note50"), &Asset<CashSO>("Note20")});
    // The 50 fits into 60, but the 20 does not fit into the 10 that remains, so the pool fills it.
    EXPECT_EQ(ValuesOf(pocket.GetCashList(60, false)), (std::vector{50, 10}));
    // The clone has its own 50 again, although the original has already given its one away.
    EXPECT_EQ(ValuesOf(pocket.Clone().GetCashList(70, false)), (std::vector{50, 20}));
    // The original still holds its 20, since the clone spent only its own; the other 30 come from
    // the pool.
    EXPECT_EQ(ValuesOf(pocket.GetCashList(50, false)), (std::vector{20, 10, 10, 10}));
    EXPECT_TRUE(pocket.GetCashList(0, true).empty());
}

TEST_F(CashDistributionTest, WhatThePoolCannotMakeIsUnderpaidByTheVulnerableAndOverpaidByOthers) {
    // Fives and tens cannot make 12: the vulnerable driver stops at 10, the other goes on to 15.
    EXPECT_EQ(TotalValue(With({}).GetCashList(12, true)), 10);
    EXPECT_EQ(ValuesOf(With({}).GetCashList(12, false)), (std::vector{10, 5}));
}

TEST_F(CashDistributionTest, TheCheckRefusesMoneyAndTollsThatTheDeskCannotHandle) {
    AddAssets("CashSO: {Button: {value: 0, prefabCashUI: cash/coin-1}}\nCarTypeSO: {Bicycle: {price: 2.5}}");
    AddFile("scenes/desk.yaml", R"(
- template: booth/cash-desk
  CashWindow: {charge: {buttonCarTypeList: [[CarKey, CarClass]]}}
  overrides: {Drawer: {CashUIHolder: {cashUIList: [Ones]}}}
)");
    std::string findings;
    // Joined into one text, so each expected phrase may stand in any finding and in any order.
    for (const std::string& finding : CheckContent()) findings += finding + "\n";
    for (const char* expected :
         {"worth more than 0", "one button for Button", "no key for Bicycle", "toll of Bicycle"}) {
        EXPECT_NE(findings.find(expected), std::string::npos) << expected << " in\n" << findings;
    }
}

}  // namespace
}  // namespace Kelmor
