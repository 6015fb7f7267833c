#pragma once

#include "kelmor/objective/ObjectiveSO.h"

namespace Kelmor {

/// A bill. It is met when the player has the money, and is paid on its last day even when she has not.
class MoneyObjectiveSO : public ObjectiveSO {
public:
    static void Describe(Engine::Type<MoneyObjectiveSO>& type);

    std::shared_ptr<ObjectiveData> CreateObjectiveData(ObjectiveManager& manager) const override;

    float targetMoney = 0;

private:
    void CheckIsPaidAfterSummary(Engine::Findings& findings) const;
};

}  // namespace Kelmor
