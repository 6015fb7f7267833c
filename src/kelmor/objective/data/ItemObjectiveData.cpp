/*
 * Measures progress by how many of the item the player holds, and removes the target amount when
 * the objective finishes.
 */
#include "kelmor/objective/data/ItemObjectiveData.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"

namespace Kelmor {

ENGINE_REGISTER(ItemObjectiveData);

float ItemObjectiveData::GetCurrentValue() const {
    return static_cast<float>(GetPlayerDataSO().GetItemAmount(GetItemObjectiveSO()->targetItems.Get()));
}

// Asks for the full target amount without comparing it with what is held.
void ItemObjectiveData::OnFinishObjective() {
    const ItemObjectiveSO& objective = *GetItemObjectiveSO();
    GetPlayerDataSO().RemoveFromInventory(objective.targetItems.Get(), objective.targetAmount);
}

}  // namespace Kelmor
