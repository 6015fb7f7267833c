/*
 * Describes an objective that asks for a number of one item, and builds the record that counts and
 * removes them.
 */
#include "kelmor/objective/definition/ItemObjectiveSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/inventory/ItemSO.h"
#include "kelmor/objective/data/ItemObjectiveData.h"

namespace Kelmor {

ENGINE_REGISTER(ItemObjectiveSO);

// Only the item is required; an amount left unset stays at 1.
void ItemObjectiveSO::Describe(Engine::Type<ItemObjectiveSO>& type) {
    type.Base<ObjectiveSO>()
        .Required("targetItems", &ItemObjectiveSO::targetItems)
        .Field("targetAmount", &ItemObjectiveSO::targetAmount);
}

std::shared_ptr<ObjectiveData> ItemObjectiveSO::CreateObjectiveData(ObjectiveManager& manager) const {
    return std::make_shared<ItemObjectiveData>(manager, *this);
}

}  // namespace Kelmor
