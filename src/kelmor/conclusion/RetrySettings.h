#pragma once

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {
class IntVariableSO;
}

namespace Kelmor {

class DailyConsumptionSO;

/// How often a failed day may be tried again, and with how much money.
struct RetrySettings {
    static void Describe(Engine::Type<RetrySettings>& type);

    bool CanRetry(int currentRetryCount) const { return currentRetryCount < maxRetryCount; }
    bool CanRetry(const Orvex::IntVariableSO& retryCountVariable) const;
    /// Enough for a night's household costs, and `baseGainMoney` more; with no costs to meet, `baseGainMoney`.
    float GetMoneyAfterRetry(const DailyConsumptionSO* dailyConsumptionSO) const;

    int maxRetryCount = 1;
    float dummyLoadingTime = 2;  // Seconds of loading screen after the result is closed.
    float baseGainMoney = 0;
};

}  // namespace Kelmor
