/*
 * Measures a bill against the player's whole balance and takes the full target when it finishes.
 */
#include "kelmor/objective/data/MoneyObjectiveData.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"

namespace Kelmor {

ENGINE_REGISTER(MoneyObjectiveData);

void MoneyObjectiveData::Describe(Engine::Type<MoneyObjectiveData>& type) {
    type.Base<ObjectiveData>().Field("startMoney", &MoneyObjectiveData::startMoney);
}

MoneyObjectiveData::MoneyObjectiveData(ObjectiveManager& manager, const MoneyObjectiveSO& objectiveSO)
    : ObjectiveData(manager, objectiveSO), startMoney(GetPlayerDataSO().Money()) {}

float MoneyObjectiveData::GetCurrentValue() const {
    return GetPlayerDataSO().Money();
}

void MoneyObjectiveData::OnFinishObjective() {
    // The amount is not cut to what the player has: with a target of 50 and 30 in hand, -50 is
    // still passed.
    GetPlayerDataSO().AddMoney(-GetTargetValue());
}

}  // namespace Kelmor
