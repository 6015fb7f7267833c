/*
 * Works out whether another retry is allowed and how much money it leaves.
 */
#include "kelmor/conclusion/RetrySettings.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {

void RetrySettings::Describe(Engine::Type<RetrySettings>& type) {
    type.Field("maxRetryCount", &RetrySettings::maxRetryCount)
        .Field("dummyLoadingTime", &RetrySettings::dummyLoadingTime)
        .Field("baseGainMoney", &RetrySettings::baseGainMoney);
}

// With maxRetryCount at 1, a counter of 0 allows a retry and a counter of 1 does not.
bool RetrySettings::CanRetry(const Orvex::IntVariableSO& retryCountVariable) const {
    return CanRetry(retryCountVariable.GetIntValue());
}

// With baseGainMoney at 50 and a total price of 120 the result is 170; with a null pointer it is
// 50.
float RetrySettings::GetMoneyAfterRetry(const DailyConsumptionSO* dailyConsumptionSO) const {
    return baseGainMoney + (dailyConsumptionSO ? dailyConsumptionSO->GetTotalPrice() : 0.0f);
}

}  // namespace Kelmor
