/*
 * Checks the balance figures that GameConfigurationSO hands out: the chosen profile, salary, cash,
 * the limit on a driver's money and the calendar. The fixture replaces the configuration asset,
 * and its second profile merges in the default one and changes only the starting money.
 */
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Balance = GameConfigurationSO;

class GameConfigurationTest : public Testing::GameTest {
protected:
    GameConfigurationTest() {
        // The stored name has a leading space and the test asks with trailing ones, so both sides
        // need trimming to match.
        AddAssets(R"(
GameConfigurationSO:
  GameConfiguration:
    defaultConfiguration: &default
      availableCashList: [Note10, Note5, Note20]
      availableCityList: [BrennockCity]
      defaultCashDistribution: {cashPool: EverydayCashPool}
      defaultDailyConsumptionSO: HouseholdCosts
      limitInitialDriverMoneyWhenNoOffense: [[CarClass, 80]]
    overrideConfigurationSettings:
      - {configurationName: " Rich", gameConfiguration: {<<: *default, startMoney: 500}}
)");
    }
};

TEST_F(GameConfigurationTest, AProfileIsChosenByItsTrimmedNameAndAnUnknownOneFallsBack) {
    const auto startMoneyOf = [](const char* name) {
        Balance::SetActiveConfiguration(name);
        return Balance::ActiveConfiguration().startMoney;
    };
    EXPECT_EQ(startMoneyOf("Rich  "), 500);
    EXPECT_EQ(startMoneyOf(""), 0);
    EXPECT_EQ(startMoneyOf("Rich"), 500);
    EXPECT_EQ(startMoneyOf("rich"), 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Game Configuration with name rich not found")));
}

TEST_F(GameConfigurationTest, TheSalaryRoundsHalvesToEven) {
    // The figures fit a fifth of the income: 2.5 goes to 2, 3.5 to 4 and -2.5 to -2.
    const std::pair<float, float> CASES[] = {{1234, 247}, {12.5f, 2}, {17.5f, 4}, {-12.5f, -2}};
    for (const auto& [income, salary] : CASES) EXPECT_EQ(Balance::GetPlayerGain(income), salary) << income;
}

TEST_F(GameConfigurationTest, CashIsCountedOutFromTheLargestAndCappedOnlyForTheInnocent) {
    std::vector<float> values;
    // The notes are listed unsorted. 38 takes 20, 10 and 5, and the 3 left over costs another 5.
    for (const auto& cash : Balance::GetOptimalCashList(38)) values.push_back(cash->value);
    EXPECT_THAT(values, ElementsAre(20, 10, 5, 5));

    EXPECT_EQ(Balance::ValidateInitialDriverMoney(120, &Asset<CarTypeSO>("CarClass"), false), 80);
    EXPECT_EQ(Balance::ValidateInitialDriverMoney(120, &Asset<CarTypeSO>("CarClass"), true), 120);
    // VanClass has no entry in the limit list, so its money stays as it is.
    EXPECT_EQ(Balance::ValidateInitialDriverMoney(120, &Asset<CarTypeSO>("VanClass"), false), 120);
}

TEST_F(GameConfigurationTest, TheCalendarRunsOnIntoTheNextMonth) {
    // Day 1 is 28 April, so day 4 is 1 May.
    EXPECT_EQ(Balance::GetDate(1, "dd/MM"), "28/04");
    EXPECT_EQ(Balance::GetDate(4).month, "May");
    EXPECT_EQ(Balance::GetDay(4), 1);
}

}  // namespace
}  // namespace Kelmor
