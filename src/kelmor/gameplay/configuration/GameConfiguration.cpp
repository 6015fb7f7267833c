/*
 * Ties the content keys of a balance profile to its fields and reports a profile that the rest of
 * the game could not work with. Describe names the keys and hands over CheckContent as a rule,
 * which looks at how values stand together, while Required and Field cover single keys. Problems
 * are collected in the findings, so one pass can report several of them.
 */
#include "kelmor/gameplay/configuration/GameConfiguration.h"

#include "engine/localization/DateTime.h"
#include "engine/reflect/Type.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/data/WeightOffenseData.h"

namespace Kelmor {

// The offence data exists from the start, before content is read. Copying a profile copies only
// the shared pointer, so both copies then refer to the same offence data.
GameConfiguration::GameConfiguration() : defaultOverweightOffense(std::make_shared<WeightOffenseData>()) {}

void GameConfiguration::Describe(Engine::Type<GameConfiguration>& type) {
    using Self = GameConfiguration;
    type.Field("startMoney", &Self::startMoney)
        .Field("playerGainPercentage", &Self::playerGainPercentage)
        .Field("moneyOnSuccessDetain", &Self::moneyOnSuccessDetain)
        .Field("reportReward", &Self::reportReward)
        .Field("defaultGovernmentFlyerReward", &Self::defaultGovernmentFlyerReward)
        .Field("defaultDemonstrantFlyerReward", &Self::defaultDemonstrantFlyerReward)
        .Field("jossBaseEarning", &Self::jossBaseEarning)
        .Required("defaultDailyConsumptionSO", &Self::defaultDailyConsumptionSO)
        .Field("retrySettings", &Self::retrySettings)
        .Required("availableCashList", &Self::availableCashList)
        .Required("defaultCashDistribution", &Self::defaultCashDistribution)
        .Field("counterfeitCashChance", &Self::counterfeitCashChance)
        .Field("limitInitialDriverMoneyWhenNoOffense", &Self::limitInitialDriverMoneyWhenNoOffense)
        .Required("availableCityList", &Self::availableCityList)
        .Field("contrabandAlwaysOverweight", &Self::contrabandAlwaysOverweight)
        .Field("defaultOverweightOffense", &Self::defaultOverweightOffense)
        .Field("dayTimeLimit", &Self::dayTimeLimit)
        .Field("workTime", &Self::workTime)
        .Field("maxPenaltyCount", &Self::maxPenaltyCount)
        .Field("exceptOffensePage", &Self::exceptOffensePage)
        .Field("disablePrintReceipt", &Self::disablePrintReceipt)
        .Field("disableReject", &Self::disableReject)
        .Field("disableDriverCorruptionOnReject", &Self::disableDriverCorruptionOnReject)
        .Field("maraCoughingChance", &Self::maraCoughingChance)
        .Field("loadingDurationAfterSummary", &Self::loadingDurationAfterSummary)
        .Field("startingDay", &Self::startingDay)
        .Field("startingMonth", &Self::startingMonth)
        .Field("startingYear", &Self::startingYear)
        .Field("catBaseGetMoneyChance", &Self::catBaseGetMoneyChance)
        .Field("catMoneyIncrementChance", &Self::catMoneyIncrementChance)
        .Field("catMoneyMaxChance", &Self::catMoneyMaxChance)
        .Field("catMoneyChanceList", &Self::catMoneyChanceList)
        .Rule(&Self::CheckContent);
}

void GameConfiguration::CheckContent(Engine::Findings& findings) const {
    // GetLowestCash dereferences the lowest piece it finds, and the other cash lookups build on
    // it, so with an empty list there would be nothing to dereference.
    if (availableCashList.empty()) findings.Error("there must be a note or a coin", "availableCashList");
    if (availableCityList.empty()) findings.Error("there must be a city", "availableCityList");
    // Every calendar date is counted from this one. Year 1998, month 4, day 31 is refused because
    // April has 30 days. The finding is filed under startingDay even when the month or the year is
    // what is wrong.
    if (!Engine::DateTime::From(startingYear, startingMonth, startingDay)) {
        findings.Error("there is no such date", "startingDay");
    }
    // The pointer is tested before it is asked for its offence, so a profile without offence data
    // ends in a finding instead of a null access. With the flag off, neither is demanded.
    if (contrabandAlwaysOverweight && !(defaultOverweightOffense && defaultOverweightOffense->GetOffenseSO())) {
        findings.Error("contraband makes a car overweight, so this needs an offenseSO", "defaultOverweightOffense");
    }
}

}  // namespace Kelmor
