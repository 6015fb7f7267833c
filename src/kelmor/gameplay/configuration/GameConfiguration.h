#pragma once

#include <memory>
#include <vector>

#include "kelmor/conclusion/RetrySettings.h"
#include "kelmor/gameplay/day/JossEarning.h"
#include "kelmor/gameplay/day/WorkTime.h"
#include "kelmor/pamphlet/PamphletRewardSettings.h"
#include "kelmor/utility/WeightedPoolSO.h"
#include "orvex/utility/value/Pair.h"

namespace Kelmor {

class CarTypeSO;
class CashSO;
class CitySO;
class DailyConsumptionSO;
class GuideSO;
class WeightOffenseData;
class CashDistribution;

/// One balance profile. Money is in Rb, and a chance runs from 0 to 1.
struct GameConfiguration {
    static void Describe(Engine::Type<GameConfiguration>& type);
    GameConfiguration();

    // The household's money.
    float startMoney = 0;
    float playerGainPercentage = 20;  // Of the day's toll income.
    float moneyOnSuccessDetain = 20;
    float reportReward = 15;
    PamphletRewardSettings defaultGovernmentFlyerReward;
    PamphletRewardSettings defaultDemonstrantFlyerReward;
    JossEarning jossBaseEarning;
    Engine::Ref<DailyConsumptionSO> defaultDailyConsumptionSO;
    RetrySettings retrySettings;

    // What drivers bring.
    std::vector<Engine::Ref<CashSO>> availableCashList;
    std::shared_ptr<CashDistribution> defaultCashDistribution;
    float counterfeitCashChance = 0.3f;  // For each note of a driver with a money offence.
    std::vector<Orvex::Pair<Engine::Ref<CarTypeSO>, float>> limitInitialDriverMoneyWhenNoOffense;
    std::vector<Engine::Ref<CitySO>> availableCityList;
    bool contrabandAlwaysOverweight = true;
    std::shared_ptr<WeightOffenseData> defaultOverweightOffense;

    // The shift.
    float dayTimeLimit = 7;  // Real minutes.
    WorkTime workTime;
    int maxPenaltyCount = 5;
    /// Offence pages that do not count as unlocking fines.
    std::vector<Engine::Ref<GuideSO>> exceptOffensePage;
    /// These two hold only while the driver is talking and has not paid.
    bool disablePrintReceipt = false;
    bool disableReject = false;
    /// A driver who is turned back or detained gets all his money back.
    bool disableDriverCorruptionOnReject = false;
    float maraCoughingChance = 0.5f;
    float loadingDurationAfterSummary = 2;  // Seconds.

    // The date of day 1.
    int startingDay = 28;
    int startingMonth = 4;
    int startingYear = 1998;

    // The cat.
    float catBaseGetMoneyChance = 0.5f;
    float catMoneyIncrementChance = 0.05f;
    float catMoneyMaxChance = 0.8f;
    std::vector<WeightedPoolSO<Engine::Ref<CashSO>>::WeightedItem> catMoneyChanceList;

private:
    void CheckContent(Engine::Findings& findings) const;
};

}  // namespace Kelmor
